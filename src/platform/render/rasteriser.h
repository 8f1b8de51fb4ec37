#pragma once

#include <librsvg/rsvg.h>

#include <memory>
#include <mutex>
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

// Turns SVG into pixels, on any number of threads at once. A file is parsed when it is first
// drawn, and its one parsed copy is drawn by one thread at a time: librsvg keeps a document's
// nodes behind reference counts that are not atomic, so a handle is never drawn from two threads
// together, while different handles may be.
class Rasteriser {
 public:
  explicit Rasteriser(AssetReader read = asset);

  Bitmap draw(const Placement& placement);

 private:
  using SvgHandle = Handle<RsvgHandle, g_object_unref>;
  struct Document {
    std::mutex drawing;  // held while it is parsed or drawn
    SvgHandle handle;
  };

  std::shared_ptr<Document> document(const std::string& file);

  AssetReader read_;
  std::mutex documents_lock_;
  LruCache<std::string, std::shared_ptr<Document>> documents_;
};

}  // namespace quillora
