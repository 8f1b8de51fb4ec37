#pragma once

namespace quillora {

class Random {
 public:
  virtual ~Random() = default;

  // Uniform in [0, 1).
  virtual double next() = 0;
};

}  // namespace quillora
