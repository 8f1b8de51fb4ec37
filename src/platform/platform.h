#pragma once

#include "platform/adverts.h"
#include "platform/application.h"
#include "platform/artwork.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/file_saver.h"
#include "platform/random.h"
#include "platform/timer.h"

namespace quillora {

// All that the game knows of the world outside. The services outlive the game.
struct Platform {
  Artwork& artwork;
  Application& application;
  Audio& audio;
  Timer& timer;
  Camera& camera;
  FileSaver& file_saver;
  Adverts& adverts;
  Random& random;
};

}  // namespace quillora
