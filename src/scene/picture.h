#pragma once

#include <string>

#include "scene/rect.h"

namespace quillora {

// One drawing in the artwork, which owns it and outlives every layer that shows it.
struct Picture {
  std::string file;
  std::string id;  // empty for the whole file
  Rect page;       // nothing outside it is drawn
};

}  // namespace quillora
