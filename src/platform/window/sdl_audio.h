#pragma once

#include <SDL_mixer.h>

#include "platform/audio.h"
#include "platform/handle.h"

namespace quillora {

// Plays the embedded tracks, or nothing where there is no audio device.
class SdlAudio : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;

  void play(const std::string& track, int loops) override;
  void stop_all() override;
  void set_volume(double volume) override;

 private:
  bool open_;
  Handle<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace quillora
