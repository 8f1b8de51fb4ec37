#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/raster.h"
#include "platform/render/sprite.h"

namespace quillora {

// Whole frames painted ahead on the workers, each for a look that a tap may bring, such as the
// start screen of another doll. A frame is as exact as one painted when it is needed, and kept as
// runs, which take about half as much as its pixels and are copied out as fast.
class ForeseenFrames {
 public:
  // What a frame shows: its pictures, where they lie and their tints.
  using Look = std::vector<std::tuple<Placement, int, int, int, int, int>>;

  static Look look_of(const std::vector<Sprite>& sprites) {
    Look look;
    for (const Sprite& sprite : sprites) {
      if (!sprite.placement.picture) continue;
      const Tint& tint = sprite.tint;
      look.emplace_back(sprite.placement, sprite.x, sprite.y, tint.red, tint.green, tint.blue);
    }
    return look;
  }

  // Forgets every frame, and holds up to `budget` bytes of them.
  void reset(std::size_t budget) {
    const std::scoped_lock lock(lock_);
    frames_.clear();
    budget_ = budget;
  }

  bool full() {
    const std::scoped_lock lock(lock_);
    return used() >= budget_;
  }

  bool holds(const Look& look) {
    const std::scoped_lock lock(lock_);
    return frames_.contains(look);
  }

  void store(Look look, const Bitmap& frame) {
    auto runs = std::make_shared<const Raster>(frame, 0, 0);
    const std::scoped_lock lock(lock_);
    if (used() + runs->bytes() <= budget_) frames_.insert_or_assign(std::move(look), runs);
  }

  std::shared_ptr<const Raster> take(const Look& look) {
    const std::scoped_lock lock(lock_);
    auto found = frames_.extract(look);
    return found ? found.mapped() : nullptr;
  }

 private:
  std::size_t used() const {
    std::size_t bytes = 0;
    for (const auto& [look, frame] : frames_) bytes += frame->bytes();
    return bytes;
  }

  std::size_t budget_ = 0;
  std::mutex lock_;
  std::map<Look, std::shared_ptr<const Raster>> frames_;
};

}  // namespace quillora
