#pragma once

#include <cstdint>
#include <vector>

namespace quillora {

class Camera {
 public:
  virtual ~Camera() = default;

  // A hint that a picture may soon be taken.
  virtual void get_ready() = 0;
  // The top left of the display as its layers stand now, at scale 1, over white.
  virtual std::vector<std::uint8_t> take_jpeg(int width, int height, int quality) = 0;
};

}  // namespace quillora
