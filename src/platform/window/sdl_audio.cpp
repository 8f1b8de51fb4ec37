/*
 * Plays one music track at a time from memory through SDL_mixer; without an opened device,
 * playing, stopping and volume do nothing.
 */
#include "platform/window/sdl_audio.h"

#include <SDL.h>

#include "platform/assets/assets.h"

namespace quillora {
namespace {

constexpr int sample_rate = 44100;  // of the tracks
constexpr int buffer_samples = 2048;

}  // namespace

SdlAudio::SdlAudio()
    : open_(Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, 2, buffer_samples) == 0) {}

SdlAudio::~SdlAudio() {
  // Music must be freed while the mixer is still open.
  music_.reset();
  if (open_) Mix_CloseAudio();
  Mix_Quit();
}

void SdlAudio::play(const std::string& track, int loops) {
  if (!open_) return;
  const std::string_view ogg = asset("music/" + track + ".ogg");
  SDL_RWops* stream = SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size()));
  // SDL_TRUE hands the stream over to the mixer to close. It reads the asset in place, so those
  // bytes must outlast the music.
  music_.reset(Mix_LoadMUSType_RW(stream, MUS_OGG, SDL_TRUE));
  if (music_) Mix_PlayMusic(music_.get(), loops);
}

void SdlAudio::stop_all() {
  if (open_) Mix_HaltMusic();
}

void SdlAudio::set_volume(double volume) {
  if (open_) Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

}  // namespace quillora
