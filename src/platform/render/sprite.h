#pragma once

#include <memory>
#include <optional>

#include "platform/render/raster.h"
#include "platform/render/rasteriser.h"
#include "scene/layer.h"

namespace quillora {

// A picture or a tap area, where it lies on the display.
struct Sprite {
  PixelRect bounds;
  std::shared_ptr<const Raster> raster{};  // none for a tap area
  int x = 0;                               // the raster's origin
  int y = 0;
  Tint tint{};
  const Layer* source = nullptr;
  const Layer* clickable = nullptr;   // the layer whose handler a tap on it runs, if any
  Placement placement{};              // of a picture of the scene, which `raster` shows
  std::optional<Stretch> stand_in{};  // how `raster`, drawn at another scale, stands in for now

  bool covers(int at_x, int at_y) const {
    return bounds.contains(at_x, at_y) && (!raster || raster->covers(at_x - x, at_y - y));
  }
};

}  // namespace quillora
