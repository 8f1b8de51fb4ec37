/*
 * Finds layers by dotted path and switches groups of them on and off. The lookups that must
 * succeed all go through `find`, and turn a missing layer into an ArtworkError.
 */
#include "scene/layer.h"

#include <algorithm>

namespace quillora {
namespace {

// Searches depth first, entering only unnamed layers, so a match inside one wins over a later
// sibling.
Layer* child_named(Layer& parent, std::string_view name) {
  for (const auto& child : parent.children) {
    if (child->name.empty()) {
      if (Layer* found = child_named(*child, name)) return found;
    } else if (child->name == name) {
      return child.get();
    }
  }
  return nullptr;
}

}  // namespace

// For "body.hair.hair_2" this finds "body", then asks it for "hair.hair_2". The first match at
// each step is final: a later layer of the same name is not tried.
Layer* Layer::find(std::string_view path) {
  const auto dot = path.find('.');
  Layer* child = child_named(*this, path.substr(0, dot));
  return child && dot != path.npos ? child->find(path.substr(dot + 1)) : child;
}

Layer& Layer::at(std::string_view path) {
  if (Layer* layer = find(path)) return *layer;
  throw ArtworkError(name + ": the artwork has no layer " + std::string(path));
}

Layer& Layer::with_frames(std::string_view path, int frames) {
  Layer& layer = at(path);
  for (int n = 1; n <= frames; ++n) {
    // A child with in_frame 0 shows in every frame but does not count as artwork for any.
    if (std::ranges::none_of(layer.children, [n](auto& child) { return child->in_frame == n; })) {
      throw ArtworkError(name + ": the artwork has no frame " + std::to_string(n) + " of " +
                         std::string(path));
    }
  }
  return layer;
}

// Layer n lands at index n - 1.
std::vector<Layer*> Layer::numbered(std::string_view stem, int count) {
  std::vector<Layer*> layers;
  for (int n = 1; n <= count; ++n) layers.push_back(&at(member_name(stem, n)));
  return layers;
}

Layer& Layer::add(std::unique_ptr<Layer> child) { return *children.emplace_back(std::move(child)); }

std::string member_name(std::string_view stem, int number) {
  return std::string(stem) + '_' + std::to_string(number);
}

// A number outside the list, such as 0, hides them all.
void show_only(const std::vector<Layer*>& layers, int number) {
  for (int n = 1; Layer * layer : layers) layer->visible = n++ == number;
}

void set_visible(const std::vector<Layer*>& layers, bool visible) {
  for (Layer* layer : layers) layer->visible = visible;
}

}  // namespace quillora
