/*
 * Puts on and tints the one-piece dresses, and tints the camisole and the shorts.
 */
#include "board/palette.h"
#include "scene/dress_up_screen.h"

namespace quillora {

// Only this path hides pant; _dress_3, which the shuffle calls, leaves it alone.
void DressUpScreen::dress_3(int dress) {
  doll.dress_3.pick(dress);
  doll.pant.visible = false;
}

void DressUpScreen::dress_3_color(int entry) { _dress_3_color(entry); }

void DressUpScreen::_dress_3(int dress) { doll.dress_3.set(dress); }

void DressUpScreen::_dress_3_color(int entry) { doll.dress_3.set_tint(Palette::entry(entry)); }

void DressUpScreen::pant_color(int entry) { doll.pant.tint = Palette::entry(entry); }

void DressUpScreen::pant_1_color(int entry) { doll.pant_1.tint = Palette::entry(entry); }

}  // namespace quillora
