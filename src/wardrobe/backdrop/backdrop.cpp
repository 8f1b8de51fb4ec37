/*
 * Switches between backdrops and tints backs rather than the single backdrop.
 */
#include "board/palette.h"
#include "scene/dress_up_screen.h"

namespace quillora {

void DressUpScreen::backs_(int backdrop) { show_only(backdrops, backdrop); }

void DressUpScreen::backs_color(int entry) { backs.tint = Palette::entry(entry); }

}  // namespace quillora
