#include "platform/render/stage.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "platform/render/jpeg.h"

namespace quillora {
namespace {

// Never followed: another finger's tap may destroy a pressed layer.
std::uintptr_t identity(const Layer* layer) { return reinterpret_cast<std::uintptr_t>(layer); }

// Of the workers that draw the queue, how many may paint frames ahead, leaving the rest to what the
// shown screen's next tap brings.
constexpr int frames_painted_at_once = 1;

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
  // A frame painted ahead is exact, which stand-ins are not.
  const auto stood_in = [](const Sprite& sprite) { return sprite.stand_in.has_value(); };
  if (!shown || std::ranges::any_of(*shown, stood_in)) {
    if (const PixelRect foreseen = show_foreseen(); !foreseen.empty()) return foreseen;
  }
  if (!shown) return {};  // the rest of the change is on its way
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
    developing_ = live_ && photo_soon_;
  } else if (!foreseeing_ && !developing_) {
    return;
  }
  std::vector<Placement> for_photo;
  if (developing_) developing_ = develop_photo(for_photo);
  foreseeing_ = foreseeing_ && foresee_next();
  std::size_t through_photo = 0;
  const std::optional<PixelRect> photo =
      photo_soon_ ? std::optional(photo_soon_->size) : std::nullopt;
  const std::vector<Placement> likely =
      renderer_.likely(*root_, scale_, photo, for_photo, through_photo);
  // A photo that the cache cannot hold is taken when it is asked for.
  if (!renderer_.queue(likely, for_photo.empty() ? 0 : through_photo)) developing_ = false;
}

Stage::PhotoKey Stage::photo_key(const std::vector<Sprite>& look, const PixelRect& size,
                                 int quality) {
  return {ForeseenFrames::look_of(look), size.width(), size.height(), quality};
}

// Once the rasters of the photo foreseen are drawn, a worker paints and encodes it; until then
// they are added to what is likely. True while it waits for them.
bool Stage::develop_photo(std::vector<Placement>& likely) {
  const PhotoSoon& photo = *photo_soon_;
  std::vector<Sprite> look = renderer_.outlines(*root_, 1, photo.size, {}, photo.hidden);
  PhotoKey key = photo_key(look, photo.size, photo.quality);
  if (key == developing_key_) return false;
  const std::size_t known = likely.size();
  for (const Sprite& sprite : look) {
    if (sprite.placement.picture && !sprite.raster) likely.push_back(sprite.placement);
  }
  if (likely.size() > known) return true;
  developing_key_ = key;
  renderer_.later(
      [developed = developed_, key = std::move(key), look = std::move(look), size = photo.size] {
        Bitmap bitmap(size.width(), size.height());
        paint(look, bitmap, bitmap.bounds());
        std::vector<std::uint8_t> jpeg;
        try {
          jpeg = encode_jpeg(bitmap, key.quality);
        } catch (const std::exception&) {
          return;  // and the photo is taken again when asked for, which tells the player
        }
        const std::scoped_lock lock(developed->lock);
        developed->key = key;
        developed->jpeg = std::move(jpeg);
      });
  return false;
}

// The photo encoded ahead, if it shows what a photo would show now.
std::optional<std::vector<std::uint8_t>> Stage::developed(const PixelRect& size, int quality) {
  const PhotoKey key = photo_key(renderer_.outlines(*root_, 1, size), size, quality);
  const std::scoped_lock lock(developed_->lock);
  if (developed_->key != key || developed_->jpeg.empty()) return std::nullopt;
  return developed_->jpeg;
}

// Makes the next screen foreseen and has a worker paint its frame, drawing there what the cache
// lacks without keeping it, so that the frames ahead need no room beside the rasters of the screen
// shown. As many at a time as `frames_painted_at_once`, on workers of the queue: a worker's wake
// brings the next. False when every frame is painted.
bool Stage::foresee_next() {
  if (*painting_ahead_ >= frames_painted_at_once) return true;
  for (;; ++next_foreseen_) {
    const Coming coming = foresight_(next_foreseen_);
    if (!coming.make || foreseen_->full()) return false;
    // What lies around a screen may change with it, and so may the looks of the others.
    if (std::exchange(looks_beside_, coming.shown) != coming.shown) looks_.clear();
    const auto known = looks_.find(coming.name);
    if (known != looks_.end() && foreseen_->holds(known->second)) continue;
    // Making one takes a few milliseconds: one a turn, so that a tap never waits for more.
    const std::unique_ptr<Layer> made = coming.make();
    std::vector<Sprite> look =
        renderer_.outlines(*root_, scale_, frame_.bounds(), {coming.shown, made.get()});
    ForeseenFrames::Look key = ForeseenFrames::look_of(look);
    looks_[coming.name] = key;
    ++next_foreseen_;
    if (foreseen_->holds(key)) {
      renderer_.wake_soon();  // for the next, once the events that wait are handled
      return true;
    }
    ++*painting_ahead_;
    renderer_.later([this, painting = painting_ahead_, frames = foreseen_, key = std::move(key),
                     look = std::move(look), size = frame_.bounds()] {
      struct Done {
        std::atomic<int>& painting;
        ~Done() { --painting; }
      } done{*painting};
      Bitmap frame(size.width(), size.height());
      renderer_.paint_apart(look, frame);
      frames->store(key, frame);
    });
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
    const PixelRect size{0, 0, width, height};
    if (auto jpeg = developed(size, quality)) return jpeg;
    return encode_jpeg(picture(size, 1), quality);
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
