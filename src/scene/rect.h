/*
 * A rectangle in doubles, empty and at the origin by default.
 */
#pragma once

namespace quillora {

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

}  // namespace quillora
