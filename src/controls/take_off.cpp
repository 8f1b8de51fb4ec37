#include "scene/dress_up_screen.h"

namespace quillora {

// Taking off a top or a dress brings the camisole back, whatever else she wears.
void DressUpScreen::dress_1_n_visible(int top) {
  doll.tops.take_off(top);
  doll.pant.visible = true;
}

void DressUpScreen::dress_3_n_visible(int dress) {
  doll.dress_3.take_off(dress);
  doll.pant.visible = true;
}

void DressUpScreen::dress_2_n_visible(int bottom) { doll.bottoms.take_off(bottom); }

void DressUpScreen::shoes_n_visible(int pair) { doll.shoes.take_off(pair); }

void DressUpScreen::socks_n_visible(int pair) { doll.socks.take_off(pair); }

void DressUpScreen::accs_n_visible(int accessory) { doll.accs.take_off(accessory); }

}  // namespace quillora
