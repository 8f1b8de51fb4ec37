#pragma once

#include <string>

#include "platform/desktop/pictures_folder.h"
#include "platform/render/sprite.h"
#include "platform/svg/svg_artwork.h"

namespace quillora {

// What the player is told after a photo.
struct Notice {
  explicit Notice(const SaveOutcome& outcome);

  // At the foot of a display of this scale.
  Sprite draw(SvgArtwork& artwork, double scale) const;

  bool saved;
  std::string headline;
  std::string place;
};

}  // namespace quillora
