#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace quillora {

// Repeating callbacks on a clock that the platform advances from its event thread.
class Timer {
 public:
  using Time = std::chrono::milliseconds;

  void repeat(Time period, std::function<void()> callback);

  void advance_to(Time time);
  Time now() const { return now_; }
  Time next_due() const;

 private:
  struct Entry {
    Time due;
    Time period;
    std::function<void()> callback;
  };

  std::vector<Entry> entries_;
  Time now_{0};
};

}  // namespace quillora
