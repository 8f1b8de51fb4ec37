#pragma once

#include "platform/desktop/no_adverts.h"
#include "platform/desktop/pictures_folder.h"
#include "platform/desktop/system_random.h"
#include "platform/platform.h"
#include "platform/window/sdl_audio.h"
#include "platform/window/window.h"

namespace quillora {

// The services that a player gets.
struct WindowPlatform {
  WindowPlatform() {
    stage.on_failed_photo([this] { window.show(Notice({{}, PhotoError::not_taken})); });
  }

  Platform services() {
    return {artwork, application, audio, timer, stage, pictures, adverts, random};
  }

  SvgArtwork artwork;
  Stage stage;
  Application application;
  Timer timer;
  Window window{artwork, stage, application, timer};
  SdlAudio audio;
  // It outlives the game and finishes its saves before the window goes.
  PicturesFolder pictures{users_pictures_folder(), [this](const SaveOutcome& outcome) {
                            window.post([this, outcome] { window.show(Notice(outcome)); });
                          }};
  NoAdverts adverts;
  SystemRandom random;
};

}  // namespace quillora
