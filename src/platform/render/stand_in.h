#pragma once

#include "platform/render/raster.h"
#include "platform/render/rasteriser.h"

namespace quillora {

// A quick likeness of the picture at `wanted`, stretched from its raster at `known`: shown for a
// frame or two while the exact raster is being drawn.
Raster stand_in(const Raster& raster, const Placement& known, const Placement& wanted);

}  // namespace quillora
