#include "platform/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <iterator>
#include <map>
#include <set>
#include <utility>

namespace quillora {
namespace {

constexpr double raster_budget_at_scale_1 = 15e6;
constexpr Pixel white = 0xffffffff;
// An area is painted in bands of at least this many pixels.
constexpr std::ptrdiff_t band_pixels = 400'000;
constexpr std::ptrdiff_t most_bands = 4;

// Halves round away from zero: 12.5 gives 13 and -12.5 gives -13.
int nearest(double value) { return static_cast<int>(std::lround(value)); }

// Grows more slowly than the area does: scale 2 gives about 42.4 million, not 60. Below scale 1 it
// stays at 15 million.
std::size_t raster_budget(double scale) {
  return static_cast<std::size_t>(raster_budget_at_scale_1 * std::max(1.0, std::pow(scale, 1.5)));
}

bool is_ready(const RasterPool::Result& result) {
  return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Paints `area` of the target anew: white, then each sprite in the raster that `raster_of` gives.
template <typename RasterOf>
void paint_band(std::span<const Sprite> sprites, Bitmap& target, const PixelRect& area,
                const RasterOf& raster_of) {
  for (int y = area.top; y < area.bottom; ++y) {
    std::fill_n(target.row(y) + area.left, area.width(), white);
  }
  for (const Sprite& sprite : sprites) {
    const std::shared_ptr<const Raster> raster = raster_of(sprite);
    // A tap area has no raster and paints nothing.
    if (!raster) continue;
    if (sprite.stand_in) {
      raster->draw_stretched(target, sprite.x, sprite.y, area, sprite.tint, *sprite.stand_in);
    } else {
      raster->draw(target, sprite.x, sprite.y, area, sprite.tint);
    }
  }
}

const auto own_raster = [](const Sprite& sprite) { return sprite.raster; };

}  // namespace

// A layer's coordinates. Every named layer is an anchor, drawn from the nearest whole pixel, so a
// picture needs one raster wherever its layer goes and however many buttons share it.
struct Renderer::Frame {
  // Which layers it walks through, beyond those shown.
  enum class Reach {
    shown,
    soon,         // and those shown soon
    inside_soon,  // and everything inside those shown soon: other groups, other buttons
    everything,   // and every layer and frame: each item that a tap can put on
  };

  double scale;
  PixelRect clip;
  Reach reach = Reach::shown;
  int next_scale = -1;  // which of the layers' next scales it takes, if any
  bool revealed = false;
  double anchor_x = 0;
  double anchor_y = 0;
  double x = 0;  // from the anchor
  double y = 0;
  Tint tint{};
  const Layer* clickable = nullptr;
  Swap swap{};
  std::span<const Layer* const> hidden{};
  // The sprites of the layers drawn at another depth, until the walk reaches it.
  std::map<const Layer*, std::vector<Sprite>>* aside = nullptr;

  // The offset is added in the parent's scale, before the layer's own is applied: at scale 2, a
  // layer with x 10 and scale 0.5 moves by 20, and its children are then laid out at scale 1.
  void enter(const Layer& layer) {
    x += layer.x * scale;
    y += layer.y * scale;
    const auto& next = layer.next_scales;
    // Too high an index takes the last entry, so a layer with one next scale uses it for both 0
    // and 1. A layer without any keeps its own scale.
    scale *= next_scale >= 0 && !next.empty()
                 ? next[std::min<std::size_t>(next_scale, next.size() - 1)]
                 : layer.scale;
    // The anchor keeps its fraction and is rounded only where it is used, so rounding does not add
    // up through nested named layers.
    if (!layer.name.empty()) {
      anchor_x += std::exchange(x, 0);
      anchor_y += std::exchange(y, 0);
    }
    if (layer.tint != Tint{}) tint = layer.tint;
    if (layer.on_click) clickable = &layer;
    // Comes after the move and the scaling, since the clip is in the layer's own coordinates. It
    // can only narrow what the parents left.
    if (layer.clip) clip = clip & on_display(*layer.clip);
    revealed =
        revealed || reach == Reach::everything || (reach == Reach::inside_soon && layer.shown_soon);
  }

  // `hidden` wins over everything, even `revealed`. Short of that, a child tied to a frame needs
  // its parent to be at that frame, even if it is shown soon.
  bool shows(const Layer& parent, const Layer& child) const {
    if (std::ranges::find(hidden, &child) != hidden.end()) return false;
    const bool shown = child.visible || revealed || (reach != Reach::shown && child.shown_soon);
    return shown && (revealed || !child.in_frame || child.in_frame == parent.frame);
  }

  // Edges are rounded, not widths, so rectangles that touch still touch in pixels. The offset is
  // rounded apart from the anchor, so a shape keeps its size wherever the anchor falls: offset 3.4
  // at anchor 10.4 gives 3 + 10 = 13, though the sum would round to 14.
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

Renderer::Renderer(AssetReader read, int workers) : pool_(std::move(read), workers) {
  prepare_for(1);
}

void Renderer::prepare_for(double scale) { pool_.reset(raster_budget(scale)); }

std::vector<Sprite> Renderer::sprites(const Layer& root, double scale, const PixelRect& area) {
  std::vector<Sprite> result;
  collect(root, {scale, area}, result);
  // All are asked for before the first is waited for, so that the workers can draw them side by
  // side.
  std::vector<RasterPool::Result> rasters;
  for (const Sprite& sprite : result) {
    if (sprite.placement.picture) rasters.push_back(pool_.ask(sprite.placement));
  }
  auto raster = rasters.begin();
  // The condition must match the loop above, or the rasters would go to the wrong sprites.
  for (Sprite& sprite : result) {
    if (sprite.placement.picture) place(sprite, (raster++)->get());
  }
  std::erase_if(result, [](const Sprite& sprite) { return sprite.bounds.empty(); });
  return result;
}

std::optional<std::vector<Sprite>> Renderer::sprites_now(const Layer& root, double scale,
                                                         const PixelRect& area) {
  std::vector<Sprite> result;
  collect(root, {scale, area}, result);
  pool_.forget_asked();
  bool complete = true;
  for (Sprite& sprite : result) {
    if (!sprite.placement.picture) continue;
    if (auto raster = pool_.find(sprite.placement)) {
      place(sprite, std::move(raster));
      continue;
    }
    if (const auto exact = pool_.ask(sprite.placement); is_ready(exact)) {
      place(sprite, exact.get());
    } else if (auto likeness = pool_.nearest(sprite.placement)) {
      const auto& [known, raster] = *likeness;
      const Placement& wanted = sprite.placement;
      sprite.raster = std::move(raster);
      // A raster drawn at scale 1 and wanted at 1.5 is stretched by 1.5.
      sprite.stand_in =
          Stretch{wanted.scale / known.scale, known.x, known.y, wanted.x, wanted.y, wanted.crop};
      sprite.bounds = sprite.raster->stretched_bounds(*sprite.stand_in).moved(sprite.x, sprite.y);
    } else {
      // The loop goes on, so that the other missing rasters are asked for in this turn too.
      complete = false;
    }
  }
  if (!complete) return {};
  std::erase_if(result, [](const Sprite& sprite) { return sprite.bounds.empty(); });
  return result;
}

std::vector<Sprite> Renderer::outlines(const Layer& root, double scale, const PixelRect& area,
                                       Swap swap, std::span<const Layer* const> hidden) {
  std::vector<Sprite> result;
  Frame frame{scale, area};
  frame.swap = swap;
  frame.hidden = hidden;
  collect(root, frame, result);
  // Nothing is asked for here, and sprites with empty bounds stay, so the list has the same
  // sprites whichever rasters are known.
  for (Sprite& sprite : result) {
    if (!sprite.placement.picture) continue;
    if (auto raster = pool_.find(sprite.placement)) place(sprite, std::move(raster));
  }
  return result;
}

void Renderer::make_exact(Sprite& sprite) {
  if (sprite.placement.picture && (!sprite.raster || sprite.stand_in)) {
    place(sprite, pool_.ask(sprite.placement).get());
  }
}

std::vector<Placement> Renderer::likely(const Layer& root, double scale,
                                        const std::optional<PixelRect>& photo,
                                        const std::vector<Placement>& elsewhere,
                                        std::size_t& through_elsewhere) {
  using enum Frame::Reach;
  // The order of the walks is the order of likelihood. A placement keeps the place where it was
  // first found, so the wide walks at the end add only what the earlier ones missed.
  std::vector<Frame> walks;
  const PixelRect display = display_at(scale);
  walks.push_back({scale, display});
  // A photo is at scale 1 whatever the window's.
  if (photo) walks.push_back({1, *photo});
  for (int next : {0, 1}) walks.push_back({scale, display, soon, next});
  walks.push_back({scale, display, soon});
  walks.push_back({scale, display, inside_soon});
  walks.push_back({scale, display, everything});

  std::vector<Placement> likely;
  std::set<Placement> seen;
  const auto add = [&](const Placement& placement) {
    if (seen.insert(placement).second) likely.push_back(placement);
  };
  for (const Frame& walk : walks) {
    if (walk.reach == inside_soon) {
      std::ranges::for_each(elsewhere, add);
      through_elsewhere = likely.size();
    }
    std::vector<Sprite> found;
    collect(root, walk, found);
    for (const Sprite& sprite : found) {
      if (sprite.placement.picture) add(sprite.placement);
    }
  }
  return likely;
}

// `aside` lives for one walk of the tree, shared by every copy of the frame. What no `drawn_here`
// has taken up by the end is dropped with it.
void Renderer::collect(const Layer& root, Frame frame, std::vector<Sprite>& sprites) {
  std::map<const Layer*, std::vector<Sprite>> aside;
  frame.aside = &aside;
  walk(root, frame, sprites);
}

void Renderer::walk(const Layer& layer, Frame frame, std::vector<Sprite>& sprites) {
  frame.enter(layer);
  Sprite sprite{.bounds{}, .tint = frame.tint, .source = &layer, .clickable = frame.clickable};
  // A tap area takes precedence over a picture on the same layer.
  if (layer.tap_area) {
    sprite.bounds = frame.on_display(*layer.tap_area) & frame.clip;
  } else if (layer.picture) {
    const PixelRect shown = frame.on_display(layer.picture->page) & frame.clip;
    if (!shown.empty()) {
      // The placement is relative to the rounded anchor: with the anchor at 100.6 the sprite lies
      // at 101, and a left edge shown at 120 becomes 19 in the crop. Buttons that share a picture
      // thus ask for equal placements, if they are clipped alike.
      sprite.x = nearest(frame.anchor_x);
      sprite.y = nearest(frame.anchor_y);
      sprite.placement = {layer.picture, frame.scale, frame.x, frame.y,
                          shown.moved(-sprite.x, -sprite.y)};
      sprite.bounds = shown;
    }
  }
  // Pushed before the children are walked, so that they lie above it.
  if (!sprite.bounds.empty()) sprites.push_back(std::move(sprite));

  for (const auto& child : layer.children) {
    // Only children are swapped, never the root, and the coming layer's own visibility and frame
    // decide whether it shows.
    const Layer& next = child.get() == frame.swap.shown ? *frame.swap.coming : *child;
    // A layer drawn elsewhere still takes its position, tint and clip from its parent here. The
    // list it fills stays valid while deeper walks add others, as map entries do not move.
    if (frame.shows(layer, next))
      walk(next, frame, next.drawn_at ? (*frame.aside)[&next] : sprites);
  }
  // Lifted sprites go above this layer's children. The lifted layer must have been walked by now,
  // and only the first layer to list it gets it.
  for (const Layer* lifted : layer.drawn_here) {
    if (auto found = frame.aside->extract(lifted))
      std::ranges::move(found.mapped(), std::back_inserter(sprites));
  }
}

void Renderer::paint_apart(const std::vector<Sprite>& sprites, Bitmap& target) {
  paint_band(sprites, target, target.bounds(), [&](const Sprite& sprite) {
    return sprite.raster || !sprite.placement.picture ? sprite.raster
                                                      : pool_.draw_apart(sprite.placement);
  });
}

void Renderer::place(Sprite& sprite, std::shared_ptr<const Raster> raster) {
  sprite.raster = std::move(raster);
  sprite.stand_in.reset();
  sprite.bounds = sprite.raster->bounds().moved(sprite.x, sprite.y);
}

// A large area, such as a whole frame of a large window, is painted in bands on threads of their
// own: the rows are apart, and the rasters are only read.
void paint(std::span<const Sprite> sprites, Bitmap& target, const PixelRect& area) {
  // 1000 by 600 pixels make one band; 2000 by 1200 would make six and are held to four. An empty
  // area still gives one band, which keeps the division below valid.
  const auto pixels = static_cast<std::ptrdiff_t>(area.width()) * std::max(area.height(), 0);
  const int bands =
      static_cast<int>(std::clamp<std::ptrdiff_t>(pixels / band_pixels, 1, most_bands));
  // Each band ends where the next begins, whatever the remainder: 10 rows in 4 bands split at 0,
  // 2, 5, 7 and 10.
  const auto band = [&](int n) {
    return PixelRect{area.left, area.top + area.height() * n / bands, area.right,
                     area.top + area.height() * (n + 1) / bands};
  };
  // Declared after all that the tasks refer to: if painting the first band throws, the futures'
  // destructors wait for the threads while those locals still exist.
  std::vector<std::future<void>> others;
  for (int n = 1; n < bands; ++n) {
    others.push_back(std::async(std::launch::async,
                                [&, n] { paint_band(sprites, target, band(n), own_raster); }));
  }
  paint_band(sprites, target, band(0), own_raster);
  // Waits for each band and passes on an exception thrown in it.
  for (std::future<void>& other : others) other.get();
}

}  // namespace quillora
