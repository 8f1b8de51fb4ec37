#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/bitmap.h"
#include "scene/tint.h"

namespace quillora {

// A picture's pixels, kept as runs: what is transparent costs nothing, and what is opaque is
// copied without blending.
class Raster {
 public:
  // The top left of `bitmap` lies at (left, top) of the raster.
  Raster(const Bitmap& bitmap, int left, int top);

  const PixelRect& bounds() const { return bounds_; }
  std::size_t bytes() const;
  bool covers(int x, int y) const;

  // Draws it, moved by (x, y), on the part `area` of an opaque target.
  void draw(Bitmap& target, int x, int y, const PixelRect& area, Tint tint) const;

 private:
  struct Run {
    int left;
    int right;
    std::uint32_t first_pixel : 31;
    std::uint32_t opaque : 1;
  };

  std::span<const Run> runs_in(int y) const;

  PixelRect bounds_;
  int top_;
  std::vector<std::uint32_t> first_runs_;  // of each row from `top_`, and one past the last
  std::vector<Run> runs_;
  std::vector<Pixel> pixels_;
};

}  // namespace quillora
