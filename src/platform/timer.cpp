#include "platform/timer.h"

#include <algorithm>

namespace quillora {

void Timer::repeat(Time period, std::function<void()> callback) {
  entries_.push_back({now_ + period, period, std::move(callback)});
}

void Timer::advance_to(Time time) {
  now_ = time;
  for (Entry& entry : entries_) {
    for (; entry.due <= now_; entry.due += entry.period) entry.callback();
  }
}

Timer::Time Timer::next_due() const {
  Time due = Time::max();
  for (const Entry& entry : entries_) due = std::min(due, entry.due);
  return due;
}

}  // namespace quillora
