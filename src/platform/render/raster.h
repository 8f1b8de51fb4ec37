#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/bitmap.h"
#include "scene/tint.h"

namespace quillora {

// How a raster drawn at one scale stands in for the same picture at another.
struct Stretch {
  double ratio = 1;
  double from_x = 0;  // the picture's origin in the raster drawn
  double from_y = 0;
  double to_x = 0;  // and in the one wanted
  double to_y = 0;
  PixelRect crop;  // of the one wanted

  bool operator==(const Stretch&) const = default;
};

// A picture's pixels, kept as runs: what is transparent costs nothing, flat colour costs one
// pixel, and what is opaque is copied without blending.
class Raster {
 public:
  // The top left of `bitmap` lies at (left, top) of the raster.
  Raster(const Bitmap& bitmap, int left, int top);

  const PixelRect& bounds() const { return bounds_; }
  std::size_t bytes() const;
  bool covers(int x, int y) const;

  // Draws it, moved by (x, y), on the part `area` of an opaque target.
  void draw(Bitmap& target, int x, int y, const PixelRect& area, Tint tint) const;
  // The same, stretched by `ratio` about (from_x, from_y), which lands on (to_x, to_y), and cut to
  // `crop` before it is moved: a likeness of the picture at another scale.
  void draw_stretched(Bitmap& target, int x, int y, const PixelRect& area, Tint tint,
                      const Stretch& stretch) const;
  // Where the stretched likeness lies, before it is moved.
  PixelRect stretched_bounds(const Stretch& stretch) const;

 private:
  struct Run {
    int left;
    int right;
    enum { solid, opaque, translucent } kind;
    std::uint32_t first_pixel = 0;

    int stored() const { return kind == solid ? 1 : right - left; }
    std::size_t index_of(int x) const { return first_pixel + (kind == solid ? 0 : x - left); }
  };

  void find_runs(std::span<const Pixel> row, int left);
  std::span<const Run> runs_in(int y) const;

  PixelRect bounds_;
  int top_;
  std::vector<std::uint32_t> first_runs_;  // of each row from `top_`, and one past the last
  std::vector<Run> runs_;
  std::vector<Pixel> pixels_;
};

}  // namespace quillora
