/*
 * Sets the shape and colour of the mouth, and the colour of the eyebrows.
 */
#include "board/palette.h"
#include "scene/dress_up_screen.h"

namespace quillora {

void DressUpScreen::lips(int shape) { _lips(shape); }

void DressUpScreen::lips_color(int entry) { _lips_color(entry); }

// Teeth and lips share a frame number and must change together.
void DressUpScreen::_lips(int shape) { doll.lips.frame = doll.teeth.frame = shape; }

void DressUpScreen::_lips_color(int entry) { doll.lips.tint = Palette::entry(entry); }

void DressUpScreen::eyebrows_color(int entry) { doll.eyebrows.tint = Palette::entry(entry); }

}  // namespace quillora
