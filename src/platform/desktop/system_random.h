#pragma once

#include <cmath>
#include <random>

#include "platform/random.h"

namespace quillora {

class SystemRandom : public Random {
 public:
  // 32 bits over 2^32, which cannot round up to 1.
  double next() override { return std::ldexp(static_cast<double>(engine_()), -32); }

 private:
  std::mt19937 engine_{std::random_device()()};
};

}  // namespace quillora
