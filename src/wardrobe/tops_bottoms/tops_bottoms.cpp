#include "board/palette.h"
#include "scene/dress_up_screen.h"

namespace quillora {

void DressUpScreen::dress_1(int top) {
  doll.tops.pick(top);
  doll.pant.visible = false;
}

// Only a top counts as cover here: under a one-piece dress the camisole comes back.
void DressUpScreen::dress_2(int bottom) {
  doll.pant.visible = !doll.tops.any_worn();
  doll.bottoms.pick(bottom);
}

void DressUpScreen::dress_1_color(int entry) { _dress_1_color(entry); }

void DressUpScreen::dress_2_color(int entry) { _dress_2_color(entry); }

void DressUpScreen::_dress_1(int top) { doll.tops.set(top); }

void DressUpScreen::_dress_2(int bottom) { doll.bottoms.set(bottom); }

void DressUpScreen::_dress_1_color(int entry) { doll.tops.set_tint(Palette::entry(entry)); }

void DressUpScreen::_dress_2_color(int entry) { doll.bottoms.set_tint(Palette::entry(entry)); }

}  // namespace quillora
