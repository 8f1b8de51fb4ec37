#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/render/foreseen_frames.h"
#include "platform/render/renderer.h"

namespace quillora {

// The display: it keeps a frame of the scene up to date and turns presses into clicks.
// Positions are in the frame's pixels.
class Stage : public Camera {
 public:
  using Pointer = std::int64_t;  // the mouse, or one finger
  // A layer that a tap may bring in place of one that is shown.
  struct Coming {
    const Layer* shown = nullptr;
    // Tells it from every other that may come, and changes whenever its look may have.
    std::string name;
    std::function<std::unique_ptr<Layer>()> make;  // called only when its look must be known
  };
  // The n-th of them, or nothing past the last.
  using Foresight = std::function<Coming(std::size_t n)>;

  explicit Stage(AssetReader read = asset, int workers = default_workers());

  void show(const Layer& root) {
    root_ = &root;
    plan_ = true;
  }
  // From now on a frame shows what it can at once, with stand-ins for rasters still being drawn,
  // and `wake` is called on a worker when more is ready. Until then each frame waits to be exact.
  void go_live(std::function<void()> wake);
  // Whole frames of what it foresees are painted ahead on workers, beside the queue of rasters
  // and apart from their cache, and shown at once when a tap brings one.
  void foresee(Foresight foresight) { foresight_ = std::move(foresight); }
  void set_scale(double scale);
  double scale() const { return scale_; }
  // Drawn over the frame, but no part of the scene: it takes no taps and is in no picture.
  void set_overlay(std::optional<Sprite> overlay) { overlay_ = std::move(overlay); }
  const std::optional<Sprite>& overlay() const { return overlay_; }

  // Repaints what has changed since the last call, and returns that area.
  PixelRect update();
  const Bitmap& frame() const { return frame_; }
  // For a moment with nothing else to do: tells the workers what to draw next. It never waits.
  void draw_ahead();
  // Until the workers have drawn all that was asked of them and all that is queued.
  void wait_for_workers() { renderer_.wait_until_idle(); }

  void press(Pointer pointer, int x, int y);
  void release(Pointer pointer, int x, int y);
  std::vector<Sprite> sprites() { return renderer_.sprites(*root_, scale_, frame_.bounds()); }

  // The top left of the display at any scale.
  Bitmap picture(const PixelRect& size, double scale);
  // The photo is then encoded ahead on a worker, as soon as its rasters are drawn.
  void get_ready(int width, int height, int quality, std::vector<const Layer*> hidden) override {
    photo_soon_ = PhotoSoon{{0, 0, width, height}, quality, std::move(hidden)};
    plan_ = true;
  }
  std::optional<std::vector<std::uint8_t>> take_jpeg(int width, int height, int quality) override;
  // Called when a picture cannot be drawn or encoded.
  void on_failed_photo(std::function<void()> report) { failed_photo_ = std::move(report); }

 private:
  struct PhotoSoon {
    PixelRect size;
    int quality = 0;
    std::vector<const Layer*> hidden;
  };
  // What a photo shows, at what size and quality.
  struct PhotoKey {
    ForeseenFrames::Look look;
    int width = 0;
    int height = 0;
    int quality = 0;
    bool operator==(const PhotoKey&) const = default;
  };
  struct DevelopedPhoto {
    std::mutex lock;
    PhotoKey key;
    std::vector<std::uint8_t> jpeg;
  };

  static PhotoKey photo_key(const std::vector<Sprite>& look, const PixelRect& size, int quality);
  const Layer* clickable_at(int x, int y);
  bool develop_photo(std::vector<Placement>& likely);
  std::optional<std::vector<std::uint8_t>> developed(const PixelRect& size, int quality);
  bool foresee_next();
  PixelRect show_foreseen();

  Renderer renderer_;
  const Layer* root_ = nullptr;
  double scale_ = 1;
  bool live_ = false;
  bool plan_ = false;  // the layers may have changed since the workers were told what is coming
  std::optional<PhotoSoon> photo_soon_;
  bool developing_ = false;
  std::optional<PhotoKey> developing_key_;  // of the photo last handed to a worker
  std::shared_ptr<DevelopedPhoto> developed_ = std::make_shared<DevelopedPhoto>();
  Bitmap frame_{display_width, display_height};
  std::vector<Sprite> painted_;  // only compared: the layers behind them may be gone
  std::optional<Sprite> overlay_;
  std::map<Pointer, std::uintptr_t> pressed_;
  std::function<void()> failed_photo_;
  Foresight foresight_;
  std::map<std::string, ForeseenFrames::Look> looks_;  // of what may come, by name
  const Layer* looks_beside_ = nullptr;                // the layer shown when they were found
  std::size_t next_foreseen_ = 0;
  bool foreseeing_ = false;
  std::shared_ptr<ForeseenFrames> foreseen_ = std::make_shared<ForeseenFrames>();
  // How many workers paint one ahead.
  std::shared_ptr<std::atomic<int>> painting_ahead_ = std::make_shared<std::atomic<int>>(0);
};

// The sprite that takes a tap at this point, if any.
const Sprite* topmost(const std::vector<Sprite>& sprites, int x, int y);

}  // namespace quillora
