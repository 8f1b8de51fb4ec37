#pragma once

namespace quillora {

// Offsets added to the colour of every pixel of a layer; opacity stays as drawn.
struct Tint {
  int red = 0;
  int green = 0;
  int blue = 0;

  bool operator==(const Tint&) const = default;
};

}  // namespace quillora
