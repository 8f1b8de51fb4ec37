#pragma once

#include <string>

namespace quillora {

class Audio {
 public:
  virtual ~Audio() = default;

  virtual void play(const std::string& track, int loops) = 0;
  virtual void stop_all() = 0;
  // From 0 to 1. It holds across tracks, and a silent track keeps running.
  virtual void set_volume(double volume) = 0;
};

}  // namespace quillora
