/*
 * Redraws a raster at another placement by nearest-pixel lookup. The known raster's box is carried
 * over to the wanted placement and cut to the wanted crop, then each column and each row is
 * matched once to a known one, so that the copying loop only looks them up.
 */
#include "platform/render/stand_in.h"

#include <cmath>
#include <vector>

namespace quillora {
namespace {

// Where each pixel from `first` to `last` of the wanted raster takes its colour in the known one,
// counted from `origin`; -1 outside it.
std::vector<int> sources(int first, int last, double wanted_offset, double known_offset,
                         double ratio, int origin, int length) {
  std::vector<int> indices;
  for (int pixel = first; pixel < last; ++pixel) {
    // Taking the pixel's centre splits evenly: at ratio 2, with offsets and origin 0, pixels 0 and
    // 1 land on 0.25 and 0.75, both in known pixel 0, and pixel 2 on 1.25, in pixel 1.
    const auto at =
        static_cast<int>(std::floor((pixel + 0.5 - wanted_offset) / ratio + known_offset)) - origin;
    indices.push_back(at >= 0 && at < length ? at : -1);
  }
  return indices;
}

}  // namespace

Raster stand_in(const Raster& raster, const Placement& known, const Placement& wanted) {
  const Bitmap from = raster.unpacked();
  const PixelRect was = raster.bounds();
  const double ratio = wanted.scale / known.scale;
  const auto across = [&](int pixel, double known_offset, double wanted_offset) {
    return (pixel - known_offset) * ratio + wanted_offset;
  };
  // Rounded outwards, so an edge pixel may have its centre outside the known raster; `sources`
  // marks it -1 and the loop leaves it unpainted.
  const PixelRect area =
      PixelRect{static_cast<int>(std::floor(across(was.left, known.x, wanted.x))),
                static_cast<int>(std::floor(across(was.top, known.y, wanted.y))),
                static_cast<int>(std::ceil(across(was.right, known.x, wanted.x))),
                static_cast<int>(std::ceil(across(was.bottom, known.y, wanted.y)))} &
      wanted.crop;
  if (area.empty()) return Raster(Bitmap(), 0, 0);

  const std::vector<int> columns =
      sources(area.left, area.right, wanted.x, known.x, ratio, was.left, from.width);
  const std::vector<int> rows =
      sources(area.top, area.bottom, wanted.y, known.y, ratio, was.top, from.height);
  Bitmap bitmap(area.width(), area.height());
  for (int y = 0; y < area.height(); ++y) {
    if (rows[y] < 0) continue;
    const Pixel* source = from.row(rows[y]);
    Pixel* target = bitmap.row(y);
    for (int x = 0; x < area.width(); ++x) {
      if (columns[x] >= 0) target[x] = source[columns[x]];
    }
  }
  return Raster(bitmap, area.left, area.top);
}

}  // namespace quillora
