#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/sprite.h"

namespace quillora {

// Whole frames painted ahead on the workers, each for a look that a tap may bring, such as the
// start screen of another doll. A frame is as exact as one painted when it is needed.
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

  void store(Look look, Bitmap frame) {
    const std::scoped_lock lock(lock_);
    if (used() + std::span(frame.pixels).size_bytes() <= budget_) {
      frames_.insert_or_assign(std::move(look), std::move(frame));
    }
  }

  std::optional<Bitmap> take(const Look& look) {
    const std::scoped_lock lock(lock_);
    auto found = frames_.extract(look);
    if (!found) return {};
    return std::move(found.mapped());
  }

 private:
  std::size_t used() const {
    std::size_t bytes = 0;
    for (const auto& [look, frame] : frames_) bytes += std::span(frame.pixels).size_bytes();
    return bytes;
  }

  std::size_t budget_ = 0;
  std::mutex lock_;
  std::map<Look, Bitmap> frames_;
};

}  // namespace quillora
