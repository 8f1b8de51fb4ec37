#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace quillora {

struct Layer;

class Camera {
 public:
  virtual ~Camera() = default;

  // A hint that a picture of this size and quality may soon be taken, with these layers hidden.
  virtual void get_ready(int width, int height, int quality, std::vector<const Layer*> hidden) = 0;
  // The top left of the display as its layers stand now, at scale 1, over white. Never throws:
  // a picture that cannot be taken is nothing, and telling the player is the camera's business.
  virtual std::optional<std::vector<std::uint8_t>> take_jpeg(int width, int height,
                                                             int quality) = 0;
};

}  // namespace quillora
