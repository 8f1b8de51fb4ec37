#include "board/palette.h"
#include "scene/dress_up_screen.h"

namespace quillora {

void DressUpScreen::eye_2_ok() { doll.eyeshadow01.visible = doll.eyeshadow02.visible = true; }

void DressUpScreen::eye_2_del() { doll.eyeshadow01.visible = doll.eyeshadow02.visible = false; }

// Unlike a highlight swatch, an eyeshadow swatch also switches its layers on.
void DressUpScreen::eye_2_color(int entry) {
  _eye_2_color(entry);
  eye_2_ok();
}

void DressUpScreen::_eye_2_color(int entry) {
  _1_eye_2_color(entry);
  _2_eye_2_color(entry);
}

void DressUpScreen::_1_eye_2_color(int entry) { doll.eyeshadow01.tint = Palette::entry(entry); }

void DressUpScreen::_2_eye_2_color(int entry) { doll.eyeshadow02.tint = Palette::entry(entry); }

}  // namespace quillora
