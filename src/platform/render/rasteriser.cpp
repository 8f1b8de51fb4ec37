#include "platform/render/rasteriser.h"

#include "platform/render/canvas.h"
#include "scene/layer.h"

namespace quillora {
namespace {

// Counted in SVG text, which takes several times as much once parsed. It holds a dressed doll and
// her wardrobe, so that neither a zoom step nor drawing ahead parses a file twice.
constexpr std::size_t document_budget = 1'200'000;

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
  const std::shared_ptr<Document> parsed = document(file);
  const std::scoped_lock drawing(parsed->drawing);
  if (!parsed->handle) {
    const std::string_view text = read_(file);
    GError* error = nullptr;
    parsed->handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                                   text.size(), &error));
    if (!parsed->handle) fail(file, error);
  }
  GError* error = nullptr;
  if (!rsvg_handle_render_layer(parsed->handle.get(), canvas.get(),
                                id.empty() ? nullptr : fragment.c_str(), &viewport, &error)) {
    fail(file, error);
  }
  return bitmap;
}

// A document that is forgotten while it is being drawn lives until the drawing ends.
std::shared_ptr<Rasteriser::Document> Rasteriser::document(const std::string& file) {
  const std::scoped_lock lock(documents_lock_);
  if (const auto* known = documents_.find(file)) return *known;
  return documents_.insert(file, std::make_shared<Document>(), read_(file).size());
}

}  // namespace quillora
