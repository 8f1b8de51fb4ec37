#pragma once

#include <librsvg/rsvg.h>

#include <string>

#include "platform/assets/assets.h"
#include "platform/handle.h"
#include "platform/render/bitmap.h"
#include "platform/render/lru_cache.h"
#include "scene/picture.h"

namespace quillora {

// A picture at one size and position, of which the pixels in `crop` are wanted.
struct Placement {
  const Picture* picture;
  double scale;
  double x;
  double y;
  PixelRect crop;

  auto operator<=>(const Placement&) const = default;
};

// Turns SVG into pixels. A file is parsed when it is first drawn.
class Rasteriser {
 public:
  explicit Rasteriser(AssetReader read = asset);

  Bitmap draw(const Placement& placement);

 private:
  using Document = Handle<RsvgHandle, g_object_unref>;

  RsvgHandle* document(const std::string& file);

  AssetReader read_;
  LruCache<std::string, Document> documents_;
};

}  // namespace quillora
