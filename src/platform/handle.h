#pragma once

#include <memory>

namespace quillora {

template <auto release>
struct Releaser {
  void operator()(auto* handle) const { release(handle); }
};

// Owns a C library's handle and gives it back through `release`.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace quillora
