/*
 * Connects the application's events, the buttons and the worn clothes to the screen's methods.
 * Every handler holds a raw this, so the screen must stay at its address for as long as a handler
 * can be called.
 */
#include "scene/dress_up_screen.h"

namespace quillora {

void DressUpScreen::wire() {
  using S = DressUpScreen;

  registration =
      platform.application.listen({[this] { handleActivate(); }, [this] { handleDeactivate(); },
                                   [this](Key key) { handleKeys(key); }});

  bind("start", &S::start_);
  dressing_buttons = {
      &bind("main_buttons.minus", &S::main_minus), &bind("main_buttons.plus", &S::main_plus),
      &bind("main_buttons.shuffle", &S::shuffle_), &bind("main_buttons.del", &S::main_del),
      &bind("main_buttons.ok", &S::main_ok),
  };
  finished_buttons = {
      &bind("main_buttons.for_back", &S::main_for_back),
      &bind("main_buttons.photo", &S::photo),
  };
  bind("music_on", &S::music_on_);
  bind("music_stop", &S::music_stop_);
  wire_board();

  const std::pair<const WardrobeSlot&, Family> worn_items[]{
      {doll.tops, &S::dress_1_n_visible},    {doll.bottoms, &S::dress_2_n_visible},
      {doll.dress_3, &S::dress_3_n_visible}, {doll.shoes, &S::shoes_n_visible},
      {doll.socks, &S::socks_n_visible},     {doll.accs, &S::accs_n_visible},
  };
  for (const auto& [slot, take_off] : worn_items) {
    // Numbers follow the order of items from 1, so a click on the third layer calls take_off with
    // 3; each handler keeps its own copy of n.
    for (int n = 1; Layer * item : slot.items)
      item->on_click = std::bind_front(take_off, this, n++);
  }
}

// Returns the button so that wire can group pointers to some of them.
Layer& DressUpScreen::bind(std::string_view path, void (DressUpScreen::*handler)()) {
  Layer& button = at(path);
  button.on_click = std::bind_front(handler, this);
  return button;
}

}  // namespace quillora
