#include "platform/render/stage.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "platform/render/jpeg.h"

namespace quillora {
namespace {

// Never followed: another finger's tap may destroy a pressed layer.
std::uintptr_t identity(const Layer* layer) { return reinterpret_cast<std::uintptr_t>(layer); }

// The start screens of all the other dolls, at any scale.
std::size_t foreseen_budget(double scale) {
  return static_cast<std::size_t>(12e6 * std::max(1.0, scale * scale));
}

bool look_alike(const Sprite& before, const Sprite& now) {
  // A picture of a frame painted ahead: its raster is the one now drawn for that placement.
  if (!before.raster && before.placement.picture) {
    return before.placement == now.placement && before.x == now.x && before.y == now.y &&
           before.tint == now.tint;
  }
  return before.raster == now.raster && before.bounds == now.bounds && before.tint == now.tint &&
         before.stand_in == now.stand_in;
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

Stage::Stage(AssetReader read, int workers) : renderer_(std::move(read), workers) {
  foreseen_->reset(foreseen_budget(scale_));
}

void Stage::go_live(std::function<void()> wake) {
  live_ = true;
  renderer_.on_ready(std::move(wake));
}

void Stage::set_scale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  plan_ = true;
  renderer_.prepare_for(scale);
  foreseen_->reset(foreseen_budget(scale));
  looks_.clear();
  painted_.clear();
  frame_ = Bitmap(display_at(scale).width(), display_at(scale).height());
}

PixelRect Stage::update() {
  std::optional<std::vector<Sprite>> shown =
      live_ ? renderer_.sprites_now(*root_, scale_, frame_.bounds()) : sprites();
  if (!shown) return show_foreseen();  // or else the rest of the change is on its way
  std::vector<Sprite> now = std::move(*shown);
  if (overlay_) now.push_back(*overlay_);
  const PixelRect changed =
      painted_.empty() ? frame_.bounds() : difference(painted_, now) & frame_.bounds();
  painted_ = std::move(now);
  if (!changed.empty()) paint(painted_, frame_, changed);
  return changed;
}

void Stage::draw_ahead() {
  if (std::exchange(plan_, false)) {
    next_foreseen_ = 0;
    foreseeing_ = live_ && foresight_;
  } else if (!foreseeing_) {
    return;
  }
  std::vector<Placement> foreseen;
  foreseeing_ = foreseeing_ && foresee_next(foreseen);
  std::size_t through_foreseen = 0;
  const std::vector<Placement> likely =
      renderer_.likely(*root_, scale_, photo_soon_, foreseen, through_foreseen);
  // If the next frame foreseen is more than the cache holds, the rest will not fit either.
  if (!renderer_.queue(likely, foreseen.empty() ? 0 : through_foreseen)) foreseeing_ = false;
}

// Adds the rasters of the next frame foreseen, or, once they are drawn, has it painted; either way
// the workers call again when they are done. False when every frame is painted.
bool Stage::foresee_next(std::vector<Placement>& likely) {
  for (;; ++next_foreseen_) {
    const Coming coming = foresight_(next_foreseen_);
    if (!coming.make || foreseen_->full()) return false;
    // What lies around a screen may change with it, and so may the looks of the others.
    if (std::exchange(looks_beside_, coming.shown) != coming.shown) looks_.clear();
    const auto known = looks_.find(coming.name);
    if (known != looks_.end() && foreseen_->holds(known->second)) continue;
    // Making one takes a few milliseconds: one at a time, so that a tap never waits for more.
    const bool fresh = !made_ || made_name_ != coming.name;
    if (fresh) {
      made_ = coming.make();
      made_name_ = coming.name;
    }
    std::vector<Sprite> look =
        renderer_.outlines(*root_, scale_, frame_.bounds(), {coming.shown, made_.get()});
    ForeseenFrames::Look key = ForeseenFrames::look_of(look);
    looks_[coming.name] = key;
    if (foreseen_->holds(key)) {
      if (!fresh) continue;
      ++next_foreseen_;
      renderer_.wake_soon();  // for the next, once the events that wait are handled
      return true;
    }
    const auto drawn = [](const Sprite& sprite) {
      return sprite.raster || !sprite.placement.picture;
    };
    if (!std::ranges::all_of(look, drawn)) {
      for (const Sprite& sprite : look) {
        if (!drawn(sprite)) likely.push_back(sprite.placement);
      }
      return true;
    }
    renderer_.later(
        [frames = foreseen_, key = std::move(key), look = std::move(look), size = frame_.bounds()] {
          Bitmap frame(size.width(), size.height());
          paint(look, frame, size);
          frames->store(key, frame);
        });
    ++next_foreseen_;
    return true;
  }
}

// A tap brought a frame painted ahead: it is shown while its rasters are drawn again.
PixelRect Stage::show_foreseen() {
  if (overlay_) return {};
  std::vector<Sprite> look = renderer_.outlines(*root_, scale_, frame_.bounds());
  const std::shared_ptr<const Raster> frame = foreseen_->take(ForeseenFrames::look_of(look));
  if (!frame) return {};
  frame->draw(frame_, 0, 0, frame_.bounds(), {});
  painted_ = std::move(look);
  return frame_.bounds();
}

void Stage::press(Pointer pointer, int x, int y) {
  pressed_[pointer] = identity(clickable_at(x, y));
}

void Stage::release(Pointer pointer, int x, int y) {
  const auto press = pressed_.extract(pointer);
  const Layer* layer = clickable_at(x, y);
  if (press && layer && press.mapped() == identity(layer)) {
    photo_soon_.reset();
    plan_ = true;
    layer->on_click();
  }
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

// Only the pictures under the point need their exact rasters.
const Layer* Stage::clickable_at(int x, int y) {
  std::vector<Sprite> shown = renderer_.outlines(*root_, scale_, frame_.bounds());
  for (Sprite& sprite : std::views::reverse(shown)) {
    if (!sprite.bounds.contains(x, y)) continue;
    renderer_.make_exact(sprite);
    if (sprite.covers(x, y)) return sprite.clickable;
  }
  return nullptr;
}

const Sprite* topmost(const std::vector<Sprite>& sprites, int x, int y) {
  for (const Sprite& sprite : std::views::reverse(sprites)) {
    if (sprite.covers(x, y)) return &sprite;
  }
  return nullptr;
}

}  // namespace quillora
