/*
 * Splits text on a set of separator characters into views of the caller's characters, which must
 * outlive the result.
 */
#pragma once

#include <string_view>
#include <vector>

namespace quillora {

// The stretches of `text` between separators.
inline std::vector<std::string_view> words(std::string_view text,
                                           std::string_view separators = " ,\t\r\n") {
  std::vector<std::string_view> parts;
  for (auto from = text.find_first_not_of(separators); from != text.npos;) {
    const auto to = text.find_first_of(separators, from);
    // For a last word `to` is npos, and substr cuts the huge count to what is left.
    parts.push_back(text.substr(from, to - from));
    from = text.find_first_not_of(separators, to);
  }
  return parts;
}

}  // namespace quillora
