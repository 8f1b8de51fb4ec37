#include "platform/window/notice.h"

#include <cairo-ft.h>
#include <glib.h>

#include <cmath>
#include <stdexcept>

#include "platform/render/canvas.h"
#include "platform/render/rasteriser.h"

namespace quillora {
namespace {

constexpr double left = 70;  // of the plate on the display
constexpr double top = 526;
constexpr double text_left = 68;  // on the plate
constexpr double text_margin = 20;
constexpr double headline_size = 18;
constexpr double place_size = 15;

std::string reason(std::error_code error) {
  if (error.category() == photo_category()) return error.message();
  const auto is = [&](auto... codes) { return ((error.value() == codes) || ...); };
  if (is(ENOSPC, EDQUOT)) return "the disk is full";
  if (is(EROFS)) return "the disk is read-only";
  if (is(EACCES, EPERM)) return "the folder is not writable";
  if (is(ENOENT, ENOTDIR, EEXIST, ELOOP)) return "the folder could not be created";
  if (is(ENAMETOOLONG)) return "the folder's name is too long";
  if (is(EFBIG)) return "the file would be too large";
  if (is(ENOMEM)) return "there is not enough memory";
  return "the file could not be written";
}

// Without `..` where it can be resolved, `//` or a separator at the end.
std::filesystem::path tidy(const std::filesystem::path& path) {
  std::filesystem::path normal = path.lexically_normal();
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}

// As C writes it: `\n` for a newline, `\x7f` for a delete.
std::string escaped(unsigned code) {
  switch (code) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
  }
  constexpr std::string_view digits = "0123456789abcdef";
  return {'\\', 'x', digits[code >> 4 & 15], digits[code & 15]};
}

// Valid UTF-8 on one line, with each control character written out.
std::string one_line(const std::filesystem::path& path) {
  const Handle<char, g_free> readable(g_filename_display_name(path.c_str()));
  std::string line;
  for (const char* at = readable.get(); *at; ++at) {
    const auto byte = static_cast<unsigned char>(*at);
    const auto next = static_cast<unsigned char>(at[1]);
    if (byte < 0x20 || byte == 0x7f) {
      line += escaped(byte);
    } else if (byte == 0xc2 && next >= 0x80 && next < 0xa0) {
      line += escaped(next);  // of Latin-1's controls
      ++at;
    } else {
      line += *at;
    }
  }
  return line;
}

std::string place_of(const SaveOutcome& outcome) {
  if (outcome.error == PhotoError::no_home) return "HOME is empty or not a full path";
  if (outcome.error == PhotoError::not_taken) return "";
  return one_line(tidy(outcome.path));
}

// A face of the typeface in the executable, which needs no fonts on the machine. FreeType and cairo
// keep it for the rest of the game.
cairo_font_face_t* typeface(const std::string& file) {
  static const FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("cannot set type");
    return made;
  }();
  const std::string_view data = asset(file);
  FT_Face face = nullptr;
  if (data.empty() || FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data.data()),
                                         static_cast<FT_Long>(data.size()), 0, &face) != 0) {
    throw std::runtime_error(file + " cannot be read");
  }
  return cairo_ft_font_face_create_for_ft_face(face, 0);
}

double advance(cairo_t* canvas, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(canvas, text.c_str(), &extents);
  return extents.x_advance;
}

// Too wide a text loses its middle to an ellipsis, so that a path keeps its top and its file name.
std::string fitted(cairo_t* canvas, const std::string& text, double width) {
  if (advance(canvas, text) <= width) return text;
  std::vector<std::size_t> starts;  // of each character, and the end
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || (text[i] & 0xc0) != 0x80) starts.push_back(i);
  }
  const std::size_t characters = starts.size() - 1;
  const auto keeping = [&](std::size_t kept) {
    const std::size_t head = (kept + 1) / 2;
    return text.substr(0, starts[head]) + "\u2026" + text.substr(starts[characters - kept + head]);
  };
  std::size_t fits = 0, too_many = characters;
  while (too_many - fits > 1) {
    const std::size_t kept = (fits + too_many) / 2;
    (advance(canvas, keeping(kept)) <= width ? fits : too_many) = kept;
  }
  return keeping(fits);
}

cairo_font_face_t* face(bool bold) {
  static cairo_font_face_t* const regular = typeface("fonts/DejaVuSans.ttf");
  static cairo_font_face_t* const heavy = typeface("fonts/DejaVuSans-Bold.ttf");
  return bold ? heavy : regular;
}

void write(cairo_t* canvas, bool bold, double size, const std::string& text, double baseline,
           double width) {
  cairo_set_font_face(canvas, face(bold));
  cairo_set_font_size(canvas, size);
  cairo_move_to(canvas, text_left, baseline);
  cairo_show_text(canvas, fitted(canvas, text, width).c_str());
}

}  // namespace

Notice::Notice(const SaveOutcome& outcome)
    : saved(!outcome.error),
      headline(saved ? "Photo saved" : "Photo not saved: " + reason(outcome.error)),
      place(place_of(outcome)) {}

Sprite Notice::draw(SvgArtwork& artwork, double scale) const {
  const Picture& plate =
      artwork.picture("art/common/interface/notice.svg", saved ? "saved" : "failed");
  const auto pixels = [scale](double length) {
    return static_cast<int>(std::ceil(length * scale));
  };
  static Rasteriser plates;  // which keeps the plates parsed, for the event thread alone
  Bitmap bitmap = plates.draw(
      {&plate, scale, 0, 0, {0, 0, pixels(plate.page.width), pixels(plate.page.height)}});
  {
    const Canvas canvas = canvas_on(bitmap);
    cairo_scale(canvas.get(), scale, scale);
    cairo_set_source_rgb(canvas.get(), 1, 0.97, 0.94);
    const double width = plate.page.width - text_left - text_margin;
    write(canvas.get(), true, headline_size, headline, place.empty() ? 38 : 28, width);
    write(canvas.get(), false, place_size, place, 50, width);
  }
  const auto raster = std::make_shared<const Raster>(bitmap, pixels(left), pixels(top));
  return {raster->bounds(), raster};
}

}  // namespace quillora
