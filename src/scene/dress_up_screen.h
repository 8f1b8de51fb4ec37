#pragma once

#include <array>
#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "scene/board_group.h"
#include "scene/character_profile.h"
#include "scene/doll.h"
#include "scene/layer.h"

namespace quillora {

// One doll's screen. Its layers are the whole state of her look.
//
// A numbered family of operations is one function: the button `lips_color_17` runs
// `lips_color(17)`. A leading underscore marks a setter for the shuffle, and `_n_visible` the
// handler of a tap on a worn item.
class DressUpScreen : public Layer {
 public:
  using Family = void (DressUpScreen::*)(int);

  // A shuffle slot calls one of `count` members of a family, from `first` on. No slot can be
  // empty, so neither a scheme of the wrong length nor a slot of no members compiles.
  struct ShuffleSlot {
    consteval ShuffleSlot(Family family, int members, int from = 1)
        : setter(family), count(members), first(from) {
      if (count < 1) throw "a shuffle slot with nothing to choose from";
    }

    Family setter;
    int count;
    int first;
  };
  using ShuffleScheme = std::array<ShuffleSlot, 23>;

  DressUpScreen(const CharacterProfile& character, const Platform& services, bool muted);
  DressUpScreen(DressUpScreen&&) = delete;  // the bindings point at it

  bool muted() const { return muz; }

  // controls/
  void start_();
  void main_minus();
  void main_plus();
  void main_ok();
  void main_for_back();
  void photo();
  void save_pic();
  static constexpr int photo_width = 900;
  static constexpr int photo_height = 600;
  static constexpr int photo_quality = 100;
  void music_on_();
  void music_stop_();
  void handleActivate();
  void handleDeactivate();
  void handleKeys(Key key);
  void main_del();
  void del_1();  // reset
  void del_2();  // undress
  void dress_1_n_visible(int top);
  void dress_2_n_visible(int bottom);
  void dress_3_n_visible(int dress);
  void shoes_n_visible(int pair);
  void socks_n_visible(int pair);
  void accs_n_visible(int accessory);

  // board/
  static Tint swatch(int entry);  // what the swatches of the artwork show
  void main_tab(BoardGroup group);
  void group_visible(BoardGroup group);
  void group_invisible(BoardGroup group);

  // wardrobe/tops_bottoms/
  void dress_1(int top);
  void dress_1_color(int entry);
  void dress_2(int bottom);
  void dress_2_color(int entry);
  void _dress_1(int top);
  void _dress_1_color(int entry);
  void _dress_2(int bottom);
  void _dress_2_color(int entry);

  // wardrobe/dresses/
  void dress_3(int dress);
  void dress_3_color(int entry);
  void _dress_3(int dress);
  void _dress_3_color(int entry);
  void pant_color(int entry);
  void pant_1_color(int entry);

  // wardrobe/hair/
  void hair(int style);  // 1 to 6 in front, 7 to 12 at the back
  void hair_1_color(int entry);
  void hair_2_color(int entry);
  void hair_2_ok();
  void hair_2_del();
  void _hair(int style);
  void hair_hair_1_color(int entry);
  void bang_hair_1_color(int entry);
  void hair_hair_2_color(int entry);
  void bang_hair_2_color(int entry);

  // wardrobe/eyes/
  void eye_1_color(int entry);
  void _eye_1_color(int entry);
  void _1_eye_1_color(int entry);
  void _2_eye_1_color(int entry);

  // wardrobe/eyeshadow/
  void eye_2_ok();
  void eye_2_del();
  void eye_2_color(int entry);
  void _eye_2_color(int entry);
  void _1_eye_2_color(int entry);
  void _2_eye_2_color(int entry);

  // wardrobe/lips/
  void lips(int shape);
  void lips_color(int entry);
  void _lips(int shape);
  void _lips_color(int entry);
  void eyebrows_color(int entry);

  // wardrobe/skin/
  void skin_color(int entry);

  // wardrobe/footwear/
  void socks(int pair);
  void socks_color(int entry);
  void shoes(int pair);
  void shoes_color(int entry);
  void _socks(int pair);
  void _socks_color(int entry);
  void _shoes(int pair);
  void _shoes_color(int entry);

  // wardrobe/accessories/
  void accs(int accessory);
  void accs_color(int entry);
  void _accs(int accessory);
  void _accs_color(int entry);

  // wardrobe/backdrop/
  void backs_(int backdrop);
  void backs_color(int entry);

  // shuffle/
  void shuffle_();
  void main_shuffle_1();
  void main_shuffle_2();

 private:
  void wire();
  void wire_board();
  Layer& bind(std::string_view path, void (DressUpScreen::*handler)());

  void show_finished_view(bool finished);
  void show_music_pair();

  void run(const ShuffleScheme& scheme);
  auto getRandomElementOf(const std::ranges::random_access_range auto& list);

  const CharacterProfile& profile;
  Platform platform;

  Layer& backs = at("backs");  // the backdrop
  Layer& body = at("body");    // the whole doll
  Layer& brd = at("brd");      // the board
  Layer& main_buttons = at("main_buttons");
  Layer& music_on = at("music_on");
  Layer& music_stop = at("music_stop");
  Layer& start = at("start");
  bool muz;  // muted

  Doll doll{*this, profile};
  std::vector<Layer*> backdrops = numbered("backs.backs", 4);
  std::vector<Layer*> dressing_buttons;
  std::vector<Layer*> finished_buttons;
  std::map<BoardGroup, std::vector<Layer*>> board_groups;
  Application::Registration registration;
};

}  // namespace quillora
