#pragma once

#include <cstddef>
#include <list>
#include <map>

namespace quillora {

// Keeps the values used last, as far as their sizes fit a budget. The newest always stays.
template <class Key, class Value>
class LruCache {
 public:
  explicit LruCache(std::size_t budget) : budget_(budget) {}

  const Value* find(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->value;
  }

  // Without counting as a use.
  const Value* peek(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->value;
  }

  // Calls `visit(key, value)` in the order of the keys from `from`, until it returns false.
  void visit_from(const Key& from, auto visit) const {
    for (auto at = index_.lower_bound(from); at != index_.end(); ++at) {
      if (!visit(at->first, at->second->value)) return;
    }
  }

  const Value& insert(const Key& key, Value value, std::size_t size) {
    if (const auto old = index_.find(key); old != index_.end()) {
      used_ -= old->second->size;
      entries_.erase(old->second);
      index_.erase(old);
    }
    for (used_ += size; used_ > budget_ && !entries_.empty(); entries_.pop_back()) {
      used_ -= entries_.back().size;
      index_.erase(entries_.back().key);
    }
    entries_.push_front({key, std::move(value), size});
    index_[key] = entries_.begin();
    return entries_.front().value;
  }

  std::size_t budget() const { return budget_; }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t size;
  };

  std::size_t budget_;
  std::size_t used_ = 0;
  std::list<Entry> entries_;
  std::map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace quillora
