#include "platform/render/stage.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "platform/render/jpeg.h"

namespace quillora {
namespace {

// Never followed: another finger's tap may destroy a pressed layer.
std::uintptr_t identity(const Layer* layer) { return reinterpret_cast<std::uintptr_t>(layer); }

bool look_alike(const Sprite& a, const Sprite& b) {
  return a.raster == b.raster && a.bounds == b.bounds && a.tint == b.tint;
}

// The area of the sprites that only one of the lists holds, or holds in another order.
PixelRect difference(const std::vector<Sprite>& before, const std::vector<Sprite>& after) {
  PixelRect area;
  auto unmatched = before.begin();
  const auto drop_until = [&](auto end) {
    for (; unmatched != end; ++unmatched) area = area | unmatched->bounds;
  };
  for (const Sprite& sprite : after) {
    const auto match = std::find_if(unmatched, before.end(),
                                    [&](const Sprite& old) { return look_alike(old, sprite); });
    if (match == before.end()) {
      area = area | sprite.bounds;
    } else {
      drop_until(match);
      ++unmatched;
    }
  }
  drop_until(before.end());
  return area;
}

}  // namespace

void Stage::set_scale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  renderer_.prepare_for(scale);
  painted_.clear();
  frame_ = Bitmap(display_at(scale).width(), display_at(scale).height());
}

PixelRect Stage::update() {
  std::vector<Sprite> now = sprites();
  if (overlay_) now.push_back(*overlay_);
  const PixelRect changed =
      painted_.empty() ? frame_.bounds() : difference(painted_, now) & frame_.bounds();
  painted_ = std::move(now);
  if (!changed.empty()) paint(painted_, frame_, changed);
  return changed;
}

void Stage::draw_ahead() {
  renderer_.draw_ahead(*root_, scale_);
  // A photo is at scale 1 whatever the window's.
  if (std::exchange(photo_soon_, false)) renderer_.sprites(*root_, 1, display_at(1));
}

void Stage::press(Pointer pointer, int x, int y) {
  pressed_[pointer] = identity(clickable_at(x, y));
}

void Stage::release(Pointer pointer, int x, int y) {
  const auto press = pressed_.extract(pointer);
  const Layer* layer = clickable_at(x, y);
  if (press && layer && press.mapped() == identity(layer)) layer->on_click();
}

Bitmap Stage::picture(const PixelRect& size, double scale) {
  Bitmap bitmap(size.width(), size.height());
  paint(renderer_.sprites(*root_, scale, bitmap.bounds()), bitmap, bitmap.bounds());
  return bitmap;
}

std::optional<std::vector<std::uint8_t>> Stage::take_jpeg(int width, int height, int quality) {
  try {
    return encode_jpeg(picture({0, 0, width, height}, 1), quality);
  } catch (const std::exception&) {
    if (failed_photo_) failed_photo_();
    return std::nullopt;
  }
}

const Layer* Stage::clickable_at(int x, int y) {
  const std::vector<Sprite> shown = sprites();
  const Sprite* sprite = topmost(shown, x, y);
  return sprite ? sprite->clickable : nullptr;
}

const Sprite* topmost(const std::vector<Sprite>& sprites, int x, int y) {
  for (const Sprite& sprite : std::views::reverse(sprites)) {
    if (sprite.covers(x, y)) return &sprite;
  }
  return nullptr;
}

}  // namespace quillora
