/*
 * Holds a picture as one block of pixels, row after row without gaps, so that a row is found by
 * multiplying.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/pixel_rect.h"

namespace quillora {

using Pixel = std::uint32_t;  // 0xAARRGGBB, premultiplied

struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows, Pixel fill = 0)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

  bool operator==(const Bitmap&) const = default;

  // `y` may equal `height`, which gives the end of the last row.
  Pixel* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const Pixel* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
  PixelRect bounds() const { return {0, 0, width, height}; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace quillora
