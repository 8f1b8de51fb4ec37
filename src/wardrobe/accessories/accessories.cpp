/*
 * Puts on and tints accessories: accs goes through pick and _accs through set, while both colour
 * methods end in set_tint.
 */
#include "board/palette.h"
#include "scene/dress_up_screen.h"

namespace quillora {

void DressUpScreen::accs(int accessory) { doll.accs.pick(accessory); }

void DressUpScreen::accs_color(int entry) { _accs_color(entry); }

void DressUpScreen::_accs(int accessory) { doll.accs.set(accessory); }

void DressUpScreen::_accs_color(int entry) { doll.accs.set_tint(Palette::entry(entry)); }

}  // namespace quillora
