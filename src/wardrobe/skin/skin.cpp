/*
 * Gives body and head the same tint so that they match.
 */
#include "board/palette.h"
#include "scene/dress_up_screen.h"

namespace quillora {

void DressUpScreen::skin_color(int entry) {
  doll.body.tint = doll.head.tint = Palette::entry(entry);
}

}  // namespace quillora
