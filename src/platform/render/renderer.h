#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/lru_cache.h"
#include "platform/render/rasteriser.h"
#include "platform/render/sprite.h"
#include "scene/layer.h"

namespace quillora {

inline constexpr int display_width = 1000;
inline constexpr int display_height = 600;

// The whole display, `scale` pixels to one of its own.
PixelRect display_at(double scale);

// Flattens a tree of layers into sprites, rasterising what it has not seen at that size.
class Renderer {
 public:
  explicit Renderer(AssetReader read = asset);

  // Forgets every raster and makes room for those of a display at `scale`.
  void prepare_for(double scale);

  // Those inside `area`, bottom first.
  std::vector<Sprite> sprites(const Layer& root, double scale, const PixelRect& area);
  // Rasterises what the layers' hints say is coming.
  void draw_ahead(const Layer& root, double scale);

 private:
  struct Frame;

  void collect(const Layer& layer, Frame frame, std::vector<Sprite>& sprites);
  std::shared_ptr<const Raster> raster(const Placement& placement);

  Rasteriser rasteriser_;
  LruCache<Placement, std::shared_ptr<const Raster>> rasters_;
};

// Paints `area` of the target anew: the sprites over white.
void paint(std::span<const Sprite> sprites, Bitmap& target, const PixelRect& area);

}  // namespace quillora
