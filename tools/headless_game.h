#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/quillora.h"
#include "platform/headless/headless_platform.h"

namespace quillora {

struct Spot {
  int x;
  int y;
  int margin = 0;  // of pixels around it that a tap could stray by
};

// The whole game without a window, played by tapping layers.
struct HeadlessGame : HeadlessPlatform {
  explicit HeadlessGame(const AssetReader& read = asset, int workers = default_workers())
      : HeadlessPlatform(read, workers) {
    stage.show(launcher);
  }

  DressUpScreen& screen() const { return launcher.screen(); }
  // A doll button, or a path in the current screen. Throws if there is no such layer.
  Layer& layer(std::string_view path);

  // A pixel well inside the part of the layer that would take a tap, if it has such a part.
  std::optional<Spot> aim(std::string_view path);
  void tap_at(Spot spot);
  std::optional<Spot> tap(std::string_view path);
  // Taps each of the paths, which spaces separate. Throws if one is out of reach.
  void play(std::string_view paths);
  // As the clock of a running game moves, so that every period that falls due is called: one
  // `advance_to` to the end would be a stall.
  void wait(Timer::Time time);

  Bitmap shot(double scale = 1) { return stage.picture(display_at(scale), scale); }

  Quillora launcher{services()};
};

// `root` and everything inside it.
std::set<const Layer*> layers_in(const Layer& root);

// Calls `visit` with the path and the layer of every named layer inside `root`.
void for_each_named(Layer& root, const std::function<void(const std::string&, Layer&)>& visit,
                    const std::string& prefix = "");

void write_png(Bitmap bitmap, const std::string& file);

}  // namespace quillora
