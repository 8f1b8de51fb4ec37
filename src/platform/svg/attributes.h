#pragma once

#include <algorithm>
#include <array>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "scene/layer.h"

// Readers for the attributes of the layer markup. All throw ArtworkError on what they cannot read.
namespace quillora {

std::vector<double> numbers(std::string_view text);

template <std::size_t count>
std::array<double, count> numbers(std::string_view text) {
  const std::vector<double> found = numbers(text);
  if (found.size() != count) {
    throw ArtworkError("expected " + std::to_string(count) + " numbers: " + std::string(text));
  }
  std::array<double, count> result;
  std::ranges::copy(found, result.begin());
  return result;
}

// "1-3 7-8" is 1, 2, 3, 7, 8.
std::vector<int> ranges_of(std::string_view text);
Tint tint_of(std::string_view text);
Rect box_of(pugi::xml_node element);
Rect view_box_of(pugi::xml_node element);
void apply_transform(Layer& layer, std::string_view transform);

}  // namespace quillora
