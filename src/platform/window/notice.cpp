#include "platform/window/notice.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "platform/render/canvas.h"
#include "platform/render/renderer.h"

namespace quillora {
namespace {

constexpr double left = 70;  // of the plate on the display
constexpr double top = 526;
constexpr double text_left = 68;  // on the plate
constexpr double text_margin = 20;

std::string reason(std::error_code error) {
  const auto is = [&](auto... codes) { return ((error.value() == codes) || ...); };
  if (is(ENOSPC, EDQUOT)) return "the disk is full";
  if (is(EACCES, EPERM, EROFS)) return "the folder is not writable";
  if (is(ENOENT, ENOTDIR, EEXIST)) return "the folder could not be created";
  return error.message();
}

// A path is bytes, and only valid UTF-8 can be set in type.
std::string readable(const std::filesystem::path& path) {
  return Handle<char, g_free>(g_filename_display_name(path.c_str())).get();
}

void write(cairo_t* canvas, const std::string& text, const char* font, double y, double width) {
  const Handle<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(canvas));
  const Handle<PangoFontDescription, pango_font_description_free> description(
      pango_font_description_from_string(font));
  pango_layout_set_font_description(layout.get(), description.get());
  pango_layout_set_width(layout.get(), pango_units_from_double(width));
  pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_MIDDLE);
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  cairo_move_to(canvas, text_left, y);
  pango_cairo_show_layout(canvas, layout.get());
}

}  // namespace

Notice::Notice(const SaveOutcome& outcome)
    : saved(!outcome.error),
      headline(saved ? "Photo saved" : "Photo not saved: " + reason(outcome.error)),
      place(readable(outcome.path)) {}

Sprite Notice::draw(SvgArtwork& artwork, double scale) const {
  const Picture& plate =
      artwork.picture("art/common/interface/notice.svg", saved ? "saved" : "failed");
  const auto pixels = [scale](double length) {
    return static_cast<int>(std::ceil(length * scale));
  };
  Bitmap bitmap = Rasteriser().draw(
      {&plate, scale, 0, 0, {0, 0, pixels(plate.page.width), pixels(plate.page.height)}});
  {
    const Canvas canvas = canvas_on(bitmap);
    cairo_scale(canvas.get(), scale, scale);
    cairo_set_source_rgb(canvas.get(), 1, 0.97, 0.94);
    const double width = plate.page.width - text_left - text_margin;
    write(canvas.get(), headline, "Sans Bold 18px", 10, width);
    write(canvas.get(), place, "Sans 15px", 35, width);
  }
  const auto raster = std::make_shared<const Raster>(bitmap, pixels(left), pixels(top));
  return {raster->bounds(), raster};
}

}  // namespace quillora
