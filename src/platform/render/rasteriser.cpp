#include "platform/render/rasteriser.h"

#include "platform/render/canvas.h"
#include "scene/layer.h"

namespace quillora {
namespace {

// Counted in SVG text, which takes several times as much once parsed. It holds a dressed doll, so
// that a zoom step parses nothing.
constexpr std::size_t document_budget = 600'000;

// In pixels. The eye cannot tell it from cairo's own 0.1, and it leaves fewer edges to fill.
constexpr double curve_tolerance = 0.25;

[[noreturn]] void fail(const std::string& file, GError* error) {
  const Handle<GError, g_error_free> owned(error);
  throw ArtworkError(file + ": " + (error ? error->message : "cannot be drawn"));
}

}  // namespace

Rasteriser::Rasteriser(AssetReader read) : read_(std::move(read)), documents_(document_budget) {}

Bitmap Rasteriser::draw(const Placement& placement) {
  const auto& [picture, scale, x, y, crop] = placement;
  Bitmap bitmap(crop.width(), crop.height());
  const Canvas canvas = canvas_on(bitmap);
  cairo_translate(canvas.get(), x - crop.left, y - crop.top);
  cairo_scale(canvas.get(), scale, scale);
  cairo_set_tolerance(canvas.get(), curve_tolerance);

  const auto& [file, id, page] = *picture;
  const RsvgRectangle viewport{page.x, page.y, page.width, page.height};
  const std::string fragment = '#' + id;
  GError* error = nullptr;
  if (!rsvg_handle_render_layer(document(file), canvas.get(),
                                id.empty() ? nullptr : fragment.c_str(), &viewport, &error)) {
    fail(file, error);
  }
  return bitmap;
}

RsvgHandle* Rasteriser::document(const std::string& file) {
  if (const Document* known = documents_.find(file)) return known->get();
  const std::string_view text = read_(file);
  GError* error = nullptr;
  Document parsed(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  if (!parsed) fail(file, error);
  return documents_.insert(file, std::move(parsed), text.size()).get();
}

}  // namespace quillora
