#include "platform/render/renderer.h"

#include <cmath>
#include <utility>

namespace quillora {
namespace {

constexpr double raster_budget_at_scale_1 = 18e6;
constexpr Pixel white = 0xffffffff;

int nearest(double value) { return static_cast<int>(std::lround(value)); }

std::size_t raster_budget(double scale) {
  return static_cast<std::size_t>(raster_budget_at_scale_1 * std::max(1.0, scale * scale));
}

}  // namespace

// A layer's coordinates. Every named layer is an anchor, drawn from the nearest whole pixel, so a
// picture needs one raster wherever its layer goes and however many buttons share it.
struct Renderer::Frame {
  double scale;
  PixelRect clip;
  bool ahead = false;  // follows the layers' hints
  double anchor_x = 0;
  double anchor_y = 0;
  double x = 0;  // from the anchor
  double y = 0;
  Tint tint{};
  const Layer* clickable = nullptr;

  void enter(const Layer& layer) {
    x += layer.x * scale;
    y += layer.y * scale;
    scale *= ahead ? layer.next_scale.value_or(layer.scale) : layer.scale;
    if (!layer.name.empty()) {
      anchor_x += std::exchange(x, 0);
      anchor_y += std::exchange(y, 0);
    }
    if (layer.tint != Tint{}) tint = layer.tint;
    if (layer.on_click) clickable = &layer;
    if (layer.clip) clip = clip & on_display(*layer.clip);
  }

  PixelRect on_display(const Rect& rect) const {
    return PixelRect{nearest(x + rect.x * scale), nearest(y + rect.y * scale),
                     nearest(x + (rect.x + rect.width) * scale),
                     nearest(y + (rect.y + rect.height) * scale)}
        .moved(nearest(anchor_x), nearest(anchor_y));
  }
};

PixelRect display_at(double scale) {
  return {0, 0, nearest(display_width * scale), nearest(display_height * scale)};
}

Renderer::Renderer(AssetReader read) : rasteriser_(std::move(read)), rasters_(raster_budget(1)) {}

void Renderer::prepare_for(double scale) { rasters_ = decltype(rasters_)(raster_budget(scale)); }

std::vector<Sprite> Renderer::sprites(const Layer& root, double scale, const PixelRect& area) {
  std::vector<Sprite> result;
  collect(root, {scale, area}, result);
  return result;
}

void Renderer::draw_ahead(const Layer& root, double scale) {
  std::vector<Sprite> unused;
  collect(root, {scale, display_at(scale), true}, unused);
}

void Renderer::collect(const Layer& layer, Frame frame, std::vector<Sprite>& sprites) {
  frame.enter(layer);
  Sprite sprite{.bounds{}, .tint = frame.tint, .source = &layer, .clickable = frame.clickable};
  if (layer.tap_area) {
    sprite.bounds = frame.on_display(*layer.tap_area) & frame.clip;
  } else if (layer.picture) {
    const PixelRect shown = frame.on_display(layer.picture->page) & frame.clip;
    if (!shown.empty()) {
      sprite.x = nearest(frame.anchor_x);
      sprite.y = nearest(frame.anchor_y);
      sprite.raster =
          raster({layer.picture, frame.scale, frame.x, frame.y, shown.moved(-sprite.x, -sprite.y)});
      sprite.bounds = sprite.raster->bounds().moved(sprite.x, sprite.y);
    }
  }
  if (!sprite.bounds.empty()) sprites.push_back(std::move(sprite));

  for (const auto& child : layer.children) {
    const bool shown = child->visible || (frame.ahead && child->shown_soon);
    if (shown && (!child->in_frame || child->in_frame == layer.frame)) {
      collect(*child, frame, sprites);
    }
  }
}

std::shared_ptr<const Raster> Renderer::raster(const Placement& placement) {
  if (const auto* known = rasters_.find(placement)) return *known;
  const auto made = std::make_shared<const Raster>(rasteriser_.draw(placement), placement.crop.left,
                                                   placement.crop.top);
  return rasters_.insert(placement, made, made->bytes());
}

void paint(std::span<const Sprite> sprites, Bitmap& target, const PixelRect& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    std::fill_n(target.row(y) + area.left, area.width(), white);
  }
  for (const Sprite& sprite : sprites) {
    if (sprite.raster) sprite.raster->draw(target, sprite.x, sprite.y, area, sprite.tint);
  }
}

}  // namespace quillora
