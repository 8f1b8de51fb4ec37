#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/camera.h"
#include "platform/render/renderer.h"

namespace quillora {

// The display: it keeps a frame of the scene up to date and turns presses into clicks.
// Positions are in the frame's pixels.
class Stage : public Camera {
 public:
  using Pointer = std::int64_t;  // the mouse, or one finger

  explicit Stage(AssetReader read = asset) : renderer_(std::move(read)) {}

  void show(const Layer& root) { root_ = &root; }
  void set_scale(double scale);
  double scale() const { return scale_; }
  // Drawn over the frame, but no part of the scene: it takes no taps and is in no picture.
  void set_overlay(std::optional<Sprite> overlay) { overlay_ = std::move(overlay); }
  const std::optional<Sprite>& overlay() const { return overlay_; }

  // Repaints what has changed since the last call, and returns that area.
  PixelRect update();
  const Bitmap& frame() const { return frame_; }
  // For a moment with nothing else to do.
  void draw_ahead();

  void press(Pointer pointer, int x, int y);
  void release(Pointer pointer, int x, int y);
  std::vector<Sprite> sprites() { return renderer_.sprites(*root_, scale_, frame_.bounds()); }

  // The top left of the display at any scale.
  Bitmap picture(const PixelRect& size, double scale);
  void get_ready() override { photo_soon_ = true; }
  std::optional<std::vector<std::uint8_t>> take_jpeg(int width, int height, int quality) override;
  // Called when a picture cannot be drawn or encoded.
  void on_failed_photo(std::function<void()> report) { failed_photo_ = std::move(report); }

 private:
  const Layer* clickable_at(int x, int y);

  Renderer renderer_;
  const Layer* root_ = nullptr;
  double scale_ = 1;
  bool photo_soon_ = false;
  Bitmap frame_{display_width, display_height};
  std::vector<Sprite> painted_;  // only compared: the layers behind them may be gone
  std::optional<Sprite> overlay_;
  std::map<Pointer, std::uintptr_t> pressed_;
  std::function<void()> failed_photo_;
};

// The sprite that takes a tap at this point, if any.
const Sprite* topmost(const std::vector<Sprite>& sprites, int x, int y);

}  // namespace quillora
