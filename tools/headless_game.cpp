/*
 * Finds pixels where a tap would reach a given layer, and plays taps there on a stage without a
 * window. A path is looked up as a layer, `aim` searches the stage's sprites for a spot that the
 * layer owns, and `tap_at` presses and releases there. Each tap can change the screen, so paths
 * are resolved one at a time, just before their tap. The rest moves the clock, walks the layer
 * tree and writes pictures.
 */
#include "headless_game.h"

#include "platform/render/canvas.h"
#include "platform/words.h"

namespace quillora {

Layer& HeadlessGame::layer(std::string_view path) {
  const bool is_doll_button = std::ranges::count(profiles, path, &CharacterProfile::button) > 0;
  return is_doll_button ? launcher.at(path) : screen().at(path);
}

// Takes the box around the layer's sprites and looks for a pixel in it where the layer, or
// something inside it, is on top. Wide margins are tried first, so a spot near an edge or a
// covering sprite is a last resort.
std::optional<Spot> HeadlessGame::aim(std::string_view path) {
  const std::set<const Layer*> own = layers_in(layer(path));
  std::vector<Sprite> sprites = stage.sprites();
  PixelRect area;
  for (const Sprite& sprite : sprites) {
    if (own.contains(sprite.source)) area = area | sprite.bounds;
  }
  // Sprites outside the box cannot matter: a square that reaches out of the box fails anyway, as
  // nothing of the layer lies there.
  std::erase_if(sprites, [&](const Sprite& sprite) { return (sprite.bounds & area).empty(); });

  const auto clear_around = [&](Spot spot) {
    for (int y = spot.y - spot.margin; y <= spot.y + spot.margin; ++y) {
      for (int x = spot.x - spot.margin; x <= spot.x + spot.margin; ++x) {
        const Sprite* top = topmost(sprites, x, y);
        if (!top || !own.contains(top->source)) return false;
      }
    }
    return true;
  };
  // A margin of 8 asks for a clear square of 17 x 17 pixels, and 0 for a single pixel.
  for (int margin : {8, 4, 2, 1, 0}) {
    const Spot centre{(area.left + area.right) / 2, (area.top + area.bottom) / 2, margin};
    if (clear_around(centre)) return centre;
    // The grid is as coarse as the margin. At 1 and 0 it visits each pixel of the box, so even a
    // one-pixel gap is found.
    for (int y = area.top; y < area.bottom; y += std::max(margin, 1)) {
      for (int x = area.left; x < area.right; x += std::max(margin, 1)) {
        if (const Spot spot{x, y, margin}; clear_around(spot)) return spot;
      }
    }
  }
  return {};
}

void HeadlessGame::tap_at(Spot spot) {
  stage.press(0, spot.x, spot.y);
  stage.release(0, spot.x, spot.y);
}

std::optional<Spot> HeadlessGame::tap(std::string_view path) {
  const std::optional<Spot> spot = aim(path);
  if (spot) tap_at(*spot);
  return spot;
}

void HeadlessGame::play(std::string_view paths) {
  for (std::string_view path : words(paths)) {
    // The taps before the failing one have already taken effect.
    if (!tap(path)) throw std::runtime_error(screen().name + ": cannot tap " + std::string(path));
  }
}

void HeadlessGame::wait(Timer::Time time) {
  const Timer::Time end = timer.now() + time;
  while (timer.next_due() <= end) timer.advance_to(timer.next_due());
  // Covers what is left after the last due time, so the clock ends exactly at `end`.
  timer.advance_to(end);
}

std::set<const Layer*> layers_in(const Layer& root) {
  std::set<const Layer*> layers{&root};
  for (const auto& child : root.children) layers.merge(layers_in(*child));
  return layers;
}

void for_each_named(Layer& root, const std::function<void(const std::string&, Layer&)>& visit,
                    const std::string& prefix) {
  for (const auto& child : root.children) {
    if (!child->name.empty()) visit(prefix + child->name, *child);
    if (child->children.empty()) continue;
    // An unnamed layer adds nothing to the path: `b` in an unnamed layer in `a` is visited as
    // "a.b".
    for_each_named(*child, visit, child->name.empty() ? prefix : prefix + child->name + '.');
  }
}

void write_png(Bitmap bitmap, const std::string& file) {
  const cairo_status_t status =
      cairo_surface_write_to_png(cairo_get_target(canvas_on(bitmap).get()), file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file + ": " + cairo_status_to_string(status));
  }
}

}  // namespace quillora
