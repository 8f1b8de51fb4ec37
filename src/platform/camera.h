#pragma once

#include <cstdint>
#include <vector>

namespace quillora {

class Camera {
 public:
  virtual ~Camera() = default;

  // The top left of the display as its layers stand now, at scale 1, over white.
  virtual std::vector<std::uint8_t> take_jpeg(int width, int height, int quality) = 0;
};

}  // namespace quillora
