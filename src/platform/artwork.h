#pragma once

#include <string>

namespace quillora {

struct Layer;

class Artwork {
 public:
  virtual ~Artwork() = default;

  // A fresh tree of `drawing`, whose root is called `name`. Throws ArtworkError.
  virtual Layer build(const std::string& name, const std::string& drawing) = 0;
};

}  // namespace quillora
