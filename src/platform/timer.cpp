#include "platform/timer.h"

#include <algorithm>

namespace quillora {

Timer::Registration Timer::repeat(Time period, std::function<void()> callback) {
  auto registration = std::make_shared<const std::function<void()>>(std::move(callback));
  entries_.push_back({now_ + period, period, registration});
  return registration;
}

void Timer::advance_to(Time time) {
  now_ = time;
  if (advancing_ == 0) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.callback.expired(); });
  }
  ++advancing_;
  // By index, and only those there at the start: a callback may add to the list.
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
    Entry& entry = entries_[i];
    if (entry.due > now_) continue;
    // After a stall, one call and a whole period to the next.
    const Time next = entry.due + entry.period;
    entry.due = next > now_ ? next : now_ + entry.period;
    if (const Registration callback = entry.callback.lock()) (*callback)();
  }
  --advancing_;
}

Timer::Time Timer::next_due() const {
  Time due = Time::max();
  for (const Entry& entry : entries_) {
    if (!entry.callback.expired()) due = std::min(due, entry.due);
  }
  return due;
}

}  // namespace quillora
