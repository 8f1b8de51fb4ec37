/*
 * Builds a doll's screen from its artwork, connects it and sets the opening state: an initial
 * outfit, the start button showing and the board hidden.
 */
#include "scene/dress_up_screen.h"

#include "scene/zoom_step.h"

namespace quillora {

DressUpScreen::DressUpScreen(const CharacterProfile& character, const Platform& services,
                             bool muted)
    : Layer(services.artwork.build(character.name, character.drawing, &swatch)),
      profile(character),
      platform(services),
      muz(muted) {
  wire();

  // The list has no initialiser and hiding an empty one does nothing, so this has to follow the
  // wiring.
  set_visible(finished_buttons, false);
  main_tab(BoardGroup::h1);

  // Tints and frames are left as the artwork starts them.
  show_only(backdrops, profile.initial_backdrop);
  show_only(doll.hair_styles, 1);
  show_only(doll.bang_styles, 1);
  // Undressing comes before the outfit, or it would take the outfit off again.
  del_2();
  if (profile.initial_outfit == InitialOutfit::dress_4) {
    doll.dress_3.set(4);
  } else {
    doll.tops.set(1);
    doll.bottoms.set(1);
  }
  doll.shoes.set(1);
  doll.accs.set(5);

  start.visible = true;
  main_buttons.visible = brd.visible = false;
  // Still hidden, but marked so that they can be drawn ahead.
  main_buttons.shown_soon = brd.shown_soon = true;
  body.scale = zoom_steps.back();
  body.next_scales = {zoom_steps.front()};
  show_music_pair();
}

}  // namespace quillora
