/*
 * Opens a cairo context on a bitmap's own memory, so that what is drawn needs no copying back.
 */
#pragma once

#include <cairo.h>

#include "platform/handle.h"
#include "platform/render/bitmap.h"

namespace quillora {

using Canvas = Handle<cairo_t, cairo_destroy>;

// Draws straight into `bitmap`, which must outlive it.
inline Canvas canvas_on(Bitmap& bitmap) {
  const Handle<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
      bitmap.height, bitmap.width * static_cast<int>(sizeof(Pixel))));
  // The context keeps its own reference to the surface, so ours may go.
  return Canvas(cairo_create(surface.get()));
}

}  // namespace quillora
