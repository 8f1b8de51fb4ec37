/*
 * Turns attribute text into numbers, tints, boxes and layer placement. Lists are split by `words`
 * and each word goes through the strict `number`, while `box_of` leaves the reading to pugixml.
 */
#include "platform/svg/attributes.h"

#include <charconv>

#include "platform/words.h"

namespace quillora {
namespace {

double number(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole word must be used up: `1.5px` throws, and so does `+2`, since from_chars takes no
  // plus sign.
  if (error != std::errc() || end != text.end()) {
    throw ArtworkError("not a number: " + std::string(text));
  }
  return value;
}

}  // namespace

std::vector<double> numbers(std::string_view text) {
  std::vector<double> values;
  for (std::string_view word : words(text)) values.push_back(number(word));
  return values;
}

std::vector<int> ranges_of(std::string_view text) {
  std::vector<int> values;
  for (std::string_view range : words(text)) {
    // Without a dash the word is both ends; a range that runs down, such as `5-3`, adds nothing.
    const auto dash = range.find('-');
    const double last = number(dash == range.npos ? range : range.substr(dash + 1));
    for (int n = static_cast<int>(number(range.substr(0, dash))); n <= last; ++n)
      values.push_back(n);
  }
  return values;
}

Tint tint_of(std::string_view text) {
  const auto [red, green, blue] = numbers<3>(text);
  return {static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)};
}

// An absent attribute counts as 0 here, whereas an absent viewBox makes `view_box_of` throw.
Rect box_of(pugi::xml_node element) {
  return {element.attribute("x").as_double(), element.attribute("y").as_double(),
          element.attribute("width").as_double(), element.attribute("height").as_double()};
}

Rect view_box_of(pugi::xml_node element) {
  const auto [x, y, width, height] = numbers<4>(element.attribute("viewBox").value());
  return {x, y, width, height};
}

void apply_transform(Layer& layer, std::string_view transform) {
  // Steps compound from left to right, each move measured in the scale so far: `translate(10 5)
  // scale(2) translate(3 0)` takes a layer at 0, 0 and scale 1 to x 10 + 3 * 2 = 16, y 5 and scale
  // 2.
  for (std::string_view step : words(transform, ")")) {
    const auto bracket = step.find('(');
    const auto function = words(step.substr(0, bracket));
    if (function.empty()) continue;
    const auto values = numbers(step.substr(bracket + 1));
    if (function[0] == "translate" && values.size() == 2) {
      layer.x += values[0] * layer.scale;
      layer.y += values[1] * layer.scale;
    } else if (function[0] == "scale" && values.size() == 1) {
      layer.scale *= values[0];
    } else {
      throw ArtworkError("a layer can only be moved and scaled evenly: " + std::string(transform));
    }
  }
}

}  // namespace quillora
