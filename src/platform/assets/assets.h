#pragma once

#include <functional>
#include <string_view>

namespace quillora {

// The embedded file `path` under assets/, or nothing. cmake/assets.cmake writes the definition.
std::string_view asset(std::string_view path);

using AssetReader = std::function<std::string_view(std::string_view path)>;

}  // namespace quillora
