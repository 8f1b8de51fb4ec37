#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace quillora {

// Repeating callbacks on a clock that the platform advances from its event thread.
class Timer {
 public:
  using Time = std::chrono::milliseconds;
  using Registration = std::shared_ptr<const std::function<void()>>;

  // Calls back every `period` for as long as the result is held. A clock that jumps over more
  // than one period (a stall) makes the calls it missed one, and the period starts again there.
  [[nodiscard]] Registration repeat(Time period, std::function<void()> callback);

  // A callback may register or drop callbacks, its own too.
  void advance_to(Time time);
  Time now() const { return now_; }
  Time next_due() const;

 private:
  struct Entry {
    Time due;
    Time period;
    std::weak_ptr<const std::function<void()>> callback;
  };

  std::vector<Entry> entries_;
  Time now_{0};
  int advancing_ = 0;  // how deep inside `advance_to`, where entries must keep their places
};

}  // namespace quillora
