/*
 * Tints the two eye layers, together through _eye_1_color or one by one, as the one-piece shuffle
 * does.
 */
#include "board/palette.h"
#include "scene/dress_up_screen.h"

namespace quillora {

void DressUpScreen::eye_1_color(int entry) { _eye_1_color(entry); }

void DressUpScreen::_eye_1_color(int entry) {
  _1_eye_1_color(entry);
  _2_eye_1_color(entry);
}

void DressUpScreen::_1_eye_1_color(int entry) { doll.eye01.tint = Palette::entry(entry); }

void DressUpScreen::_2_eye_1_color(int entry) { doll.eye02.tint = Palette::entry(entry); }

}  // namespace quillora
