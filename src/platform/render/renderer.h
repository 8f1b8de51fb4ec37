#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/raster_pool.h"
#include "platform/render/sprite.h"
#include "scene/layer.h"

namespace quillora {

inline constexpr int display_width = 1000;
inline constexpr int display_height = 600;

// The whole display, `scale` pixels to one of its own.
PixelRect display_at(double scale);

// One layer in place of another, as a tap may soon put it.
struct Swap {
  const Layer* shown = nullptr;
  const Layer* coming = nullptr;
};

// Flattens a tree of layers into sprites, whose rasters a pool of workers draws.
class Renderer {
 public:
  explicit Renderer(AssetReader read = asset, int workers = default_workers());

  // Called, mostly on a worker, once all that a frame waits for is ready, and whenever drawing
  // ahead can go on.
  void on_ready(std::function<void()> wake) { pool_.on_ready(std::move(wake)); }
  // Forgets every raster and makes room for those of a display at `scale`.
  void prepare_for(double scale);

  // Those inside `area`, bottom first, each with its exact raster: it waits for what is still
  // being drawn.
  std::vector<Sprite> sprites(const Layer& root, double scale, const PixelRect& area);
  // The same without waiting: a raster still being drawn is shown by a stand-in. Nothing if a
  // picture has neither yet, so that no frame shows half of a change.
  std::optional<std::vector<Sprite>> sprites_now(const Layer& root, double scale,
                                                 const PixelRect& area);
  // Those inside `area` as far as it knows them: a picture that is not drawn yet has no raster
  // and the bounds of its crop. The `hidden` layers are left out as if they were not visible.
  std::vector<Sprite> outlines(const Layer& root, double scale, const PixelRect& area,
                               Swap swap = {}, std::span<const Layer* const> hidden = {});
  // Waits for the sprite's exact raster.
  void make_exact(Sprite& sprite);

  // What the layers' hints say may come, most likely first, and a photo of that size if asked.
  // What `elsewhere` holds, another screen's perhaps, comes after what the next tap shows and
  // before what is inside it, such as every item of every group.
  // `through_elsewhere` is set to the count up to the last of `elsewhere`.
  std::vector<Placement> likely(const Layer& root, double scale,
                                const std::optional<PixelRect>& photo,
                                const std::vector<Placement>& elsewhere,
                                std::size_t& through_elsewhere);
  bool queue(const std::vector<Placement>& placements, std::size_t tell_after) {
    return pool_.queue(placements, tell_after);
  }
  void later(std::function<void()> task) { pool_.later(std::move(task)); }
  // Paints the whole target anew from the sprites, drawing on this thread each picture that has no
  // raster and dropping it once painted, so that it takes no room in the cache. For a worker.
  void paint_apart(const std::vector<Sprite>& sprites, Bitmap& target);
  void wake_soon() { pool_.wake_soon(); }
  void wait_until_idle() { pool_.wait_until_idle(); }

 private:
  struct Frame;

  // The shown pictures inside `root`, bottom first, each at the depth that its artwork gives it.
  void collect(const Layer& root, Frame frame, std::vector<Sprite>& sprites);
  void walk(const Layer& layer, Frame frame, std::vector<Sprite>& sprites);
  void place(Sprite& sprite, std::shared_ptr<const Raster> raster);

  RasterPool pool_;
};

// Paints `area` of the target anew: the sprites over white.
void paint(std::span<const Sprite> sprites, Bitmap& target, const PixelRect& area);

}  // namespace quillora
