#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "scene/picture.h"
#include "scene/rect.h"
#include "scene/tint.h"

namespace quillora {

struct ArtworkError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A node of the scene. Unnamed layers only carry artwork: paths pass straight through them.
struct Layer {
  Layer() = default;
  Layer(Layer&&) = default;
  virtual ~Layer() = default;

  Layer* find(std::string_view path);

  // These three report what the artwork lacks with an ArtworkError.
  Layer& at(std::string_view path);
  Layer& with_frames(std::string_view path, int frames);
  std::vector<Layer*> numbered(std::string_view stem, int count);

  Layer& add(std::unique_ptr<Layer> child);

  std::string name;
  bool visible = true;
  Tint tint;
  int frame = 1;
  double scale = 1;
  double x = 0;
  double y = 0;
  std::function<void()> on_click;

  // What a tap may soon ask for, so that it can be drawn while the player is still looking.
  bool shown_soon = false;
  std::vector<double> next_scales;

  int in_frame = 0;  // drawn only while the parent shows this frame; 0 for every frame
  const Picture* picture = nullptr;
  std::optional<Rect> tap_area;
  std::optional<Rect> clip;
  std::vector<std::unique_ptr<Layer>> children;  // bottom first

  // A layer may be drawn at another depth of the scene, where an empty layer further up stands
  // for it; all else about it, its path, visibility, tint and taps, stays as its own place gives.
  const Layer* drawn_at = nullptr;
  std::vector<const Layer*> drawn_here;  // the layers drawn in this one's place, bottom first
};

// "stem_number", as the artwork names the members of a family.
std::string member_name(std::string_view stem, int number);

// Shows layer `number`, counted from 1, and hides the others.
void show_only(const std::vector<Layer*>& layers, int number);

void set_visible(const std::vector<Layer*>& layers, bool visible);

}  // namespace quillora
