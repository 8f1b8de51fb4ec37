/*
 * Turns a bitmap into runs of pixels and draws those runs, tinted and clipped, onto an opaque
 * bitmap. The constructor first cuts each row into runs, then gives each run its place in one
 * shared pixel array and copies the pixels there. Drawing looks up the runs of a row and picks a
 * fill, a copy or a blend by their kind. The stretched way unpacks a source row, picks pixels from
 * it by column and blends them. Nothing changes after construction.
 */
#include "platform/render/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace quillora {
namespace {

// A shorter stretch of one colour is cheaper stored and drawn with its neighbours.
constexpr int shortest_stretch = 16;

constexpr int alpha(Pixel pixel) { return static_cast<int>(pixel >> 24); }

// Exactly round(value / 255), in a form that vectorises.
constexpr std::uint16_t over_255(std::uint16_t value) {
  // 255 * 128 = 32640 becomes 32768, then 32768 + 128 = 32896, and 32896 >> 8 is 128. The largest
  // product, 255 * 255, still fits 16 bits with both additions.
  const auto rounded = static_cast<std::uint16_t>(value + 128);
  return static_cast<std::uint16_t>(rounded + (rounded >> 8)) >> 8;
}

// One channel's offset, as two unsigned parts of which one is zero.
struct Offset {
  // -40 gives up 0 and down 40, so that the products with the opacity stay unsigned and fit 16
  // bits.
  explicit Offset(int value)
      : up(static_cast<std::uint8_t>(std::clamp(value, 0, 255))),
        down(static_cast<std::uint8_t>(std::clamp(-value, 0, 255))) {}

  // Pixels are premultiplied, so the offset and the ceiling both shrink with the opacity.
  std::uint16_t applied(std::uint16_t value, std::uint16_t opacity) const {
    // With up 40 and opacity 128 the offset shrinks to 20: a value of 120 becomes 140 and is then
    // cut to 128, since no premultiplied channel may exceed its opacity.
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
      // The target counts as opaque, so its own alpha is ignored and the result's is set to full.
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
  // Without a tint the pixels go over unchanged, alpha included, which is full in an opaque run.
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

void fill(Pixel* target, Pixel colour, int count, Tint tint) {
  // The tint is worked out once and its result repeated. `count` must be at least 1, which draw()
  // ensures by skipping what is clipped away.
  copy(target, &colour, 1, tint);
  std::fill_n(target + 1, count - 1, *target);
}

}  // namespace

Raster::Raster(const Bitmap& bitmap, int left, int top) : top_(top), first_runs_{0} {
  for (int y = 0; y < bitmap.height; ++y) {
    // The start of the next row serves as the end of this one.
    find_runs({bitmap.row(y), bitmap.row(y + 1)}, left);
    first_runs_.push_back(static_cast<std::uint32_t>(runs_.size()));
  }
  runs_.shrink_to_fit();

  std::uint32_t count = 0;
  // Runs that store 1, 30 and 5 pixels start at 0, 1 and 31. The total is then known before any
  // pixel is copied.
  for (Run& run : runs_) run.first_pixel = std::exchange(count, count + run.stored());
  pixels_.reserve(count);
  for (int y = top; y < top + bitmap.height; ++y) {
    for (const Run& run : runs_in(y)) {
      const Pixel* first = bitmap.row(y - top) + (run.left - left);
      pixels_.insert(pixels_.end(), first, first + run.stored());
      // Only runs widen the bounds, so transparent margins fall outside them, and a wholly
      // transparent bitmap leaves them empty.
      bounds_ = bounds_ | PixelRect{run.left, y, run.right, y + 1};
    }
  }
}

void Raster::find_runs(std::span<const Pixel> row, int left) {
  bool open = false;  // the last run can grow
  for (int x = 0, end = 0; x < std::ssize(row); x = end) {
    const Pixel pixel = row[x];
    while (end < std::ssize(row) && row[end] == pixel) ++end;
    const bool is_long = end - x >= shortest_stretch;
    if (alpha(pixel) == 0) {
      // A short gap leaves the run open, to be bridged if more pixels follow; a long one ends it.
      open = open && !is_long;
    } else if (is_long && alpha(pixel) == 255) {
      runs_.push_back({left + x, left + end, Run::solid});
      open = false;
    } else {
      if (!std::exchange(open, true)) runs_.push_back({left + x, left + x, Run::opaque});
      Run& run = runs_.back();
      // A right end short of `x` means that a gap was bridged. Ten opaque pixels of mixed colours,
      // three transparent and five opaque make one run of 18, which has to be blended because of
      // the three.
      if (alpha(pixel) != 255 || run.right != left + x) run.kind = Run::translucent;
      run.right = left + end;
    }
  }
}

std::size_t Raster::bytes() const {
  return sizeof(Raster) + std::span(first_runs_).size_bytes() + std::span(runs_).size_bytes() +
         std::span(pixels_).size_bytes();
}

bool Raster::covers(int x, int y) const {
  // The bounds are tested first, because runs_in() doesn't check its row.
  return bounds_.contains(x, y) && std::ranges::any_of(runs_in(y), [&](const Run& run) {
           return x >= run.left && x < run.right && alpha(pixels_[run.index_of(x)]) > 0;
         });
}

void Raster::draw(Bitmap& target, int x, int y, const PixelRect& area, Tint tint) const {
  // `area` is in the target's coordinates; moving it back by (x, y) lets it be cut with the
  // raster's own bounds.
  const PixelRect part = area.moved(-x, -y) & bounds_;
  if (part.empty()) return;
  for (int row = part.top; row < part.bottom; ++row) {
    for (const Run& run : runs_in(row)) {
      const int from = std::max(run.left, part.left);
      const int count = std::min(run.right, part.right) - from;
      if (count <= 0) continue;
      const Pixel* source = &pixels_[run.index_of(from)];
      Pixel* place = target.row(row + y) + (from + x);
      if (run.kind == Run::solid) {
        fill(place, *source, count, tint);
      } else {
        (run.kind == Run::opaque ? copy : blend)(place, source, count, tint);
      }
    }
  }
}

// Rounds outwards, so that pixels partly touched are included: at ratio 1.5 about 0, the columns
// from 3 to 7 become 4.5 to 10.5, and so 4 to 11.
PixelRect Raster::stretched_bounds(const Stretch& stretch) const {
  const auto across = [&](int pixel, double from, double to) {
    return (pixel - from) * stretch.ratio + to;
  };
  return PixelRect{
             static_cast<int>(std::floor(across(bounds_.left, stretch.from_x, stretch.to_x))),
             static_cast<int>(std::floor(across(bounds_.top, stretch.from_y, stretch.to_y))),
             static_cast<int>(std::ceil(across(bounds_.right, stretch.from_x, stretch.to_x))),
             static_cast<int>(std::ceil(across(bounds_.bottom, stretch.from_y, stretch.to_y)))} &
         stretch.crop;
}

// Each pixel takes the colour of the one nearest its centre: quick, and gone within a frame or two.
void Raster::draw_stretched(Bitmap& target, int x, int y, const PixelRect& area, Tint tint,
                            const Stretch& stretch) const {
  const PixelRect part = area.moved(-x, -y) & stretched_bounds(stretch);
  if (part.empty()) return;
  // The way back from the likeness to the raster: at ratio 2 about 0, pixel 5 has its centre at
  // 5.5 and takes source pixel 2.
  const auto source = [&](int pixel, double from, double to) {
    return static_cast<int>(std::floor((pixel + 0.5 - to) / stretch.ratio + from));
  };
  // Kept between calls to save allocating, and one set for each thread, so that threads can draw
  // at the same time.
  thread_local std::vector<Pixel> unpacked, stretched;
  unpacked.assign(bounds_.width(), 0);
  stretched.resize(part.width());
  thread_local std::vector<int> columns;
  columns.clear();
  for (int column = part.left; column < part.right; ++column) {
    columns.push_back(
        std::clamp(source(column, stretch.from_x, stretch.to_x), bounds_.left, bounds_.right - 1) -
        bounds_.left);
  }
  // A row that the clamp below can't give, so the first pass is sure to unpack.
  int unpacked_row = bounds_.top - 1;
  for (int row = part.top; row < part.bottom; ++row) {
    const int from =
        std::clamp(source(row, stretch.from_y, stretch.to_y), bounds_.top, bounds_.bottom - 1);
    // When enlarging, several target rows share a source row, and the stretched one is used again.
    if (from != unpacked_row) {
      unpacked_row = from;
      // Runs leave out the gaps between them, where the row before would otherwise show.
      std::fill(unpacked.begin(), unpacked.end(), 0);
      for (const Run& run : runs_in(from)) {
        Pixel* place = unpacked.data() + (run.left - bounds_.left);
        const Pixel* first = &pixels_[run.first_pixel];
        if (run.kind == Run::solid) {
          std::fill_n(place, run.right - run.left, *first);
        } else {
          std::copy_n(first, run.right - run.left, place);
        }
      }
      for (std::size_t n = 0; n < columns.size(); ++n) stretched[n] = unpacked[columns[n]];
    }
    blend(target.row(row + y) + (part.left + x), stretched.data(), part.width(), tint);
  }
}

// The extra entry after the last row gives that row an end as well.
std::span<const Raster::Run> Raster::runs_in(int y) const {
  return {runs_.data() + first_runs_[y - top_], runs_.data() + first_runs_[y - top_ + 1]};
}

}  // namespace quillora
