/*
 * Puts on and tints socks and shoes. The methods without an underscore go through pick and the
 * others, which the shuffle calls, through set; both kinds of colour method end in set_tint.
 */
#include "board/palette.h"
#include "scene/dress_up_screen.h"

namespace quillora {

void DressUpScreen::socks(int pair) { doll.socks.pick(pair); }

void DressUpScreen::shoes(int pair) { doll.shoes.pick(pair); }

void DressUpScreen::socks_color(int entry) { _socks_color(entry); }

void DressUpScreen::shoes_color(int entry) { _shoes_color(entry); }

void DressUpScreen::_socks(int pair) { doll.socks.set(pair); }

void DressUpScreen::_shoes(int pair) { doll.shoes.set(pair); }

void DressUpScreen::_socks_color(int entry) { doll.socks.set_tint(Palette::entry(entry)); }

void DressUpScreen::_shoes_color(int entry) { doll.shoes.set_tint(Palette::entry(entry)); }

}  // namespace quillora
