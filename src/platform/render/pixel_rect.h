/*
 * Does the arithmetic of pixel rectangles, by which drawing is clipped and bounds are gathered.
 */
#pragma once

#include <algorithm>

namespace quillora {

// Whole pixels; `right` and `bottom` lie just outside.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  auto operator<=>(const PixelRect&) const = default;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  PixelRect moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
};

// Where the two don't meet, the result has negative sides, so ask empty() before using its width.
inline PixelRect operator&(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

inline PixelRect operator|(const PixelRect& a, const PixelRect& b) {
  // An empty one must not count: {} | {5, 5, 6, 6} stays {5, 5, 6, 6} and doesn't grow to {0, 0,
  // 6, 6}.
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

}  // namespace quillora
