/*
 * Sets the shape and colour of the hair and the bang, which are separate layers with a highlight
 * each. The pair methods only call the single ones, which the shuffle uses to colour hair and bang
 * apart.
 */
#include "board/palette.h"
#include "scene/dress_up_screen.h"

namespace quillora {

void DressUpScreen::hair(int style) { _hair(style); }

void DressUpScreen::hair_1_color(int entry) {
  hair_hair_1_color(entry);
  bang_hair_1_color(entry);
}

void DressUpScreen::hair_2_color(int entry) {
  hair_hair_2_color(entry);
  bang_hair_2_color(entry);
}

void DressUpScreen::hair_2_ok() { doll.hair_hl.visible = doll.bang_hl.visible = true; }

void DressUpScreen::hair_2_del() { doll.hair_hl.visible = doll.bang_hl.visible = false; }

void DressUpScreen::_hair(int style) {
  constexpr int front_styles = 6;
  // Styles 1 to 6 change the bang and 7 to 12 the hair, so 9 shows hair style 3. The highlight's
  // frame follows even while hidden, so hair_2_ok finds it in the right shape.
  if (style <= front_styles) {
    show_only(doll.bang_styles, style);
    doll.bang_hl.frame = style;
  } else {
    show_only(doll.hair_styles, style - front_styles);
    doll.hair_hl.frame = style - front_styles;
  }
}

void DressUpScreen::hair_hair_1_color(int entry) { doll.hair.tint = Palette::entry(entry); }

void DressUpScreen::bang_hair_1_color(int entry) { doll.bang.tint = Palette::entry(entry); }

void DressUpScreen::hair_hair_2_color(int entry) { doll.hair_hl.tint = Palette::entry(entry); }

void DressUpScreen::bang_hair_2_color(int entry) { doll.bang_hl.tint = Palette::entry(entry); }

}  // namespace quillora
