#pragma once

#include <string>

namespace quillora {

struct Layer;
struct Tint;

class Artwork {
 public:
  // The colour of the swatch numbered `number`, which the game's palette holds.
  using SwatchTint = Tint (*)(int number);

  virtual ~Artwork() = default;

  // A fresh tree of `drawing`, whose root is called `name`. Throws ArtworkError.
  virtual Layer build(const std::string& name, const std::string& drawing, SwatchTint swatch) = 0;
};

}  // namespace quillora
