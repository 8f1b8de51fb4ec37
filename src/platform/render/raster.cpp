#include "platform/render/raster.h"

#include <algorithm>
#include <cstring>

namespace quillora {
namespace {

// A shorter stretch of opaque or transparent pixels is cheaper blended than made a run of its own.
constexpr int shortest_stretch = 16;

constexpr int alpha(Pixel pixel) { return static_cast<int>(pixel >> 24); }

// Exactly round(value / 255), in a form that vectorises.
constexpr std::uint16_t over_255(std::uint16_t value) {
  const auto rounded = static_cast<std::uint16_t>(value + 128);
  return static_cast<std::uint16_t>(rounded + (rounded >> 8)) >> 8;
}

// One channel's offset, as two unsigned parts of which one is zero.
struct Offset {
  explicit Offset(int value)
      : up(static_cast<std::uint8_t>(std::clamp(value, 0, 255))),
        down(static_cast<std::uint8_t>(std::clamp(-value, 0, 255))) {}

  // Pixels are premultiplied, so the offset and the ceiling both shrink with the opacity.
  std::uint16_t applied(std::uint16_t value, std::uint16_t opacity) const {
    const auto shifted =
        static_cast<std::int16_t>(value + over_255(up * opacity) - over_255(down * opacity));
    return std::clamp<std::int16_t>(shifted, 0, static_cast<std::int16_t>(opacity));
  }

  std::uint16_t up;
  std::uint16_t down;
};

void blend(Pixel* __restrict target, const Pixel* __restrict source, int count, Tint tint) {
  const Offset red(tint.red), green(tint.green), blue(tint.blue);
  for (int i = 0; i < count; ++i) {
    const Pixel above = source[i], below = target[i];
    const auto opacity = static_cast<std::uint16_t>(above >> 24);
    const auto channel = [&](int shift, const Offset& offset) -> Pixel {
      const auto shows_through =
          static_cast<std::uint16_t>((below >> shift & 255) * (255 - opacity));
      return static_cast<Pixel>(offset.applied(above >> shift & 255, opacity) +
                                over_255(shows_through))
             << shift;
    };
    target[i] = 0xff000000 | channel(16, red) | channel(8, green) | channel(0, blue);
  }
}

void copy(Pixel* __restrict target, const Pixel* __restrict source, int count, Tint tint) {
  if (tint == Tint{}) {
    std::memcpy(target, source, count * sizeof(Pixel));
    return;
  }
  const auto channel = [](Pixel pixel, int shift, int offset) {
    const auto shifted = static_cast<std::int16_t>((pixel >> shift & 255) + offset);
    return static_cast<Pixel>(std::clamp<std::int16_t>(shifted, 0, 255)) << shift;
  };
  for (int i = 0; i < count; ++i) {
    target[i] = 0xff000000 | channel(source[i], 16, tint.red) | channel(source[i], 8, tint.green) |
                channel(source[i], 0, tint.blue);
  }
}

// The end of the stretch from `x` on whose pixels all have the opacity of the first.
int end_of_stretch(const Pixel* row, int x, int width) {
  const int opacity = alpha(row[x]);
  while (x < width && alpha(row[x]) == opacity) ++x;
  return x;
}

}  // namespace

Raster::Raster(const Bitmap& bitmap, int left, int top) : top_(top) {
  std::uint32_t pixel_count = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    first_runs_.push_back(static_cast<std::uint32_t>(runs_.size()));
    const Pixel* row = bitmap.row(y);
    bool blending = false;  // the last run is still open
    for (int x = 0, end = 0; x < bitmap.width; x = end) {
      end = end_of_stretch(row, x, bitmap.width);
      const bool is_long = end - x >= shortest_stretch;
      if (alpha(row[x]) == 0) {
        blending = blending && !is_long;
        continue;
      }
      const bool opaque = is_long && alpha(row[x]) == 255;
      if (opaque || !blending) runs_.push_back({left + x, left + x, pixel_count, opaque});
      pixel_count += left + end - runs_.back().right;
      runs_.back().right = left + end;
      blending = !opaque;
    }
  }
  first_runs_.push_back(static_cast<std::uint32_t>(runs_.size()));
  runs_.shrink_to_fit();

  pixels_.reserve(pixel_count);
  for (int y = top; y < top + bitmap.height; ++y) {
    const Pixel* row = bitmap.row(y - top);
    for (const Run& run : runs_in(y)) {
      pixels_.insert(pixels_.end(), row + (run.left - left), row + (run.right - left));
      bounds_ = bounds_ | PixelRect{run.left, y, run.right, y + 1};
    }
  }
}

std::size_t Raster::bytes() const {
  return sizeof(Raster) + std::span(first_runs_).size_bytes() + std::span(runs_).size_bytes() +
         std::span(pixels_).size_bytes();
}

bool Raster::covers(int x, int y) const {
  return bounds_.contains(x, y) && std::ranges::any_of(runs_in(y), [&](const Run& run) {
           return x >= run.left && x < run.right &&
                  alpha(pixels_[run.first_pixel + (x - run.left)]) > 0;
         });
}

void Raster::draw(Bitmap& target, int x, int y, const PixelRect& area, Tint tint) const {
  const PixelRect part = area.moved(-x, -y) & bounds_;
  if (part.empty()) return;
  for (int row = part.top; row < part.bottom; ++row) {
    for (const Run& run : runs_in(row)) {
      const int from = std::max(run.left, part.left);
      const int count = std::min(run.right, part.right) - from;
      if (count <= 0) continue;
      const Pixel* source = &pixels_[run.first_pixel + (from - run.left)];
      (run.opaque ? copy : blend)(target.row(row + y) + (from + x), source, count, tint);
    }
  }
}

std::span<const Raster::Run> Raster::runs_in(int y) const {
  return {runs_.data() + first_runs_[y - top_], runs_.data() + first_runs_[y - top_ + 1]};
}

}  // namespace quillora
