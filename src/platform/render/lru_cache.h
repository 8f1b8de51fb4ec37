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

  const Value& insert(const Key& key, Value value, std::size_t size) {
    for (used_ += size; used_ > budget_ && !entries_.empty(); entries_.pop_back()) {
      used_ -= entries_.back().size;
      index_.erase(entries_.back().key);
    }
    entries_.push_front({key, std::move(value), size});
    index_[key] = entries_.begin();
    return entries_.front().value;
  }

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
