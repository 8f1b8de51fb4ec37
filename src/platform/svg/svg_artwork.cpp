/*
 * Turns layer markup into a tree of layers, with pictures taken from other files by reference. A
 * Builder walks the elements depth first, passing a Context down by value and noting named layers
 * in `subjects_`. Two things wait for later elements: a layer drawn at another depth, until its
 * empty group comes by, and a thumbnail, until the walk is over. So `build` must walk, check
 * depths and fill thumbnails in that order. Parsed files stay cached in SvgArtwork, and the
 * layers' picture pointers lead into that cache.
 */
#include "platform/svg/svg_artwork.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/svg/attributes.h"
#include "platform/words.h"

namespace quillora {
namespace {

constexpr std::string_view layers_suffix = ".layers.svg";

pugi::xml_node element_with_id(pugi::xml_node root, const std::string& id) {
  return root.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
}

// A copy of a layer's pictures that is always shown and that no path leads to.
std::unique_ptr<Layer> likeness(const Layer& original) {
  // The place and scale of `original` itself are left out, as the thumbnail places the copy; those
  // of the parts within it are kept.
  auto copy = std::make_unique<Layer>();
  copy->tint = original.tint;
  copy->picture = original.picture;
  for (const auto& child : original.children) {
    Layer& part = copy->add(likeness(*child));
    part.x = child->x;
    part.y = child->y;
    part.scale = child->scale;
  }
  return copy;
}

// Makes `layer` the box of a nested <svg>, and returns the layer that shows `view` through it.
Layer& open_viewport(Layer& layer, pugi::xml_node element, const Rect& view) {
  const Rect box = box_of(element);
  const double across = box.width / view.width;
  const double down = box.height / view.height;
  const std::string_view fit = element.attribute("preserveAspectRatio").value();

  layer.clip = box;
  Layer& content = layer.add(std::make_unique<Layer>());
  // `slice` fills the box and leaves the clip to cut the rest; otherwise the whole view fits. A
  // view of 0 0 200 200 in a box 100 by 50 at 0, 0 gets scale 0.25 and x 50 - 100 * 0.25 = 25, or
  // with `slice` scale 0.5 and y 25 - 100 * 0.5 = -25.
  content.scale = fit.ends_with("slice") ? std::max(across, down) : std::min(across, down);
  content.x = box.x + box.width / 2 - (view.x + view.width / 2) * content.scale;
  content.y = box.y + box.height / 2 - (view.y + view.height / 2) * content.scale;
  return content;
}

}  // namespace

// Serves one build. The Layer pointers it gathers hold while the tree grows, since each layer is a
// heap allocation of its own, owned by its parent.
class SvgArtwork::Builder {
 public:
  Builder(SvgArtwork& artwork, SwatchTint swatch) : artwork_(artwork), swatch_(swatch) {}

  // Where in the artwork an element stands.
  struct Context {
    std::string file;
    std::string path{};  // of the named layer around it
    Tint tint{};         // the starting tint around it
    int number = 0;      // of the button around it
    int place = 0;       // of that button in its family
  };

  void add_children(Layer& parent, pugi::xml_node element, const Context& context) {
    for (pugi::xml_node child : element.children()) {
      const std::string_view tag = child.name();
      // The two data attributes are tested before the tag, so an svg element with `data-shows`
      // becomes a thumbnail and not a plain viewport.
      if (child.attribute("data-buttons")) {
        add_buttons(parent, child, context);
      } else if (child.attribute("data-shows")) {
        // The empty layer is added now to hold its place among its siblings.
        thumbnails_.push_back({&parent.add(std::make_unique<Layer>()), child, context});
      } else if (tag == "svg") {
        Layer& box = parent.add(std::make_unique<Layer>());
        add_children(open_viewport(box, child, view_box_of(child)), child, context);
      } else if (tag == "rect" && child.attribute("class").value() == std::string("tap-area")) {
        parent.add(std::make_unique<Layer>()).tap_area = box_of(child);
      } else if (tag == "g" || tag == "use") {
        add_layer(parent, child, context);
      } else if (child.type() == pugi::node_element && tag != "title" && tag != "desc") {
        throw ArtworkError(context.file + " arranges pictures and cannot draw a " + child.name());
      }
    }
  }

  // Comes once all is built: each layer drawn at another depth has found its place.
  void check_depths() const {
    if (waiting_.empty()) return;
    const auto& [key, lifted] = *waiting_.begin();
    throw ArtworkError(lifted.front().path + " is drawn at " + key.substr(key.find('#') + 1) +
                       ", but no empty group of that id follows it in its file");
  }

  // Comes last, when everything that a thumbnail may show has been built.
  void fill_thumbnails() {
    // Taken out of the member first, since `add_children` may append to it and so invalidate the
    // loop.
    for (const auto& [layer, element, context] : std::exchange(thumbnails_, {})) {
      Layer& content = open_viewport(*layer, element, view_of(element, context.place));
      add_children(content, element, context);
      for (std::string_view reference : words(element.attribute("data-shows").value())) {
        const Subject& shown = subject(reference, context.place);
        // The copy stands outside the layers around the original, so it is given the tint that was
        // in force there.
        content.add(likeness(*shown.layer)).tint = shown.tint;
      }
    }
  }

 private:
  struct Subject {
    const Layer* layer;
    Tint tint;
  };
  struct Thumbnail {
    Layer* layer;
    pugi::xml_node element;
    Context context;
  };

  // `context` is a copy: a tint or path changed here reaches the layers below, not the siblings.
  void add_layer(Layer& parent, pugi::xml_node element, Context context) {
    Layer& layer = parent.add(std::make_unique<Layer>());
    layer.name = element.attribute("data-layer").value();
    layer.in_frame = element.attribute("data-frame").as_int();
    layer.visible = layer.in_frame || element.attribute("display").value() != std::string("none");
    apply_transform(layer, element.attribute("transform").value());
    if (const std::string_view tint = element.attribute("data-tint").value(); !tint.empty()) {
      context.tint = layer.tint = tint == "swatch" ? swatch_(context.number) : tint_of(tint);
    }

    // Names join with dots, and a frame number takes the place of a name: frame 2 in `lid` in
    // `box` is `box.lid.2`. A group with neither adds nothing. A path or id met again replaces the
    // earlier subject.
    if (const auto step = layer.in_frame ? std::to_string(layer.in_frame) : layer.name;
        !step.empty()) {
      context.path += context.path.empty() ? step : '.' + step;
      subjects_[context.path] = {&layer, context.tint};
    }
    if (const auto id = element.attribute("id")) {
      subjects_[id.value()] = {&layer, context.tint};
      stand_in_for(layer, element, context.file + '#' + id.value());
    }
    // Noted after the id is handled, so a layer cannot stand in for itself.
    if (const auto depth = element.attribute("data-drawn-at")) {
      waiting_[context.file + '#' + depth.value()].push_back({&layer, context.path});
    }

    if (const auto href = element.attribute("href")) {
      follow(layer, href.value(), context);
    } else {
      add_children(layer, element, context);
    }
  }

  void follow(Layer& layer, const std::string& href, Context context) {
    const auto hash = href.find('#');
    const std::string id = hash == href.npos ? "" : href.substr(hash + 1);
    std::string& file = files_[{context.file, href}];
    if (file.empty()) {
      // From `art/room/main.layers.svg`, `../common/box.svg#lid` gives the file
      // `art/common/box.svg` and the id `lid`; a bare `#lid` stays in the referring file.
      const auto folder = std::filesystem::path(context.file).parent_path();
      file = hash == 0 ? context.file : (folder / href.substr(0, hash)).lexically_normal().string();
    }

    if (!file.ends_with(layers_suffix)) {
      layer.picture = &artwork_.picture(file, id);
    } else if (const pugi::xml_node element = element_with_id(artwork_.layers_file(file), id)) {
      // From here on hrefs and ids belong to the file entered, while path, tint and button carry
      // over. The element becomes a child of the referring layer, so both transforms apply.
      context.file = file;
      add_layer(layer, element, context);
    } else {
      throw ArtworkError(file + " has nothing called " + id);
    }
  }

  void add_buttons(Layer& parent, pugi::xml_node family, Context context) {
    const auto [left, top] = numbers<2>(family.attribute("data-origin").value());
    const auto [across, down] = numbers<2>(family.attribute("data-step").value());
    const int columns = std::max(1, family.attribute("data-columns").as_int());
    for (int index = 0; int number : ranges_of(family.attribute("data-numbers").value())) {
      Layer& button = parent.add(std::make_unique<Layer>());
      button.name = member_name(family.attribute("data-buttons").value(), number);
      // Filled row by row: with origin 10 20, step 50 60 and 3 columns, the fifth button has index
      // 4 and stands at 60, 80. Its place is 5, as places start at 1.
      button.x = left + across * (index % columns);
      button.y = top + down * (index / columns);
      context.number = number;
      context.place = ++index;
      add_children(button, family, context);
    }
  }

  // An empty group that a layer before it names in its data-drawn-at is drawn in its place.
  void stand_in_for(Layer& layer, pugi::xml_node element, const std::string& key) {
    const auto waiting = waiting_.find(key);
    if (waiting == waiting_.end()) return;
    if (element.name() != std::string("g") || element.find_child([](pugi::xml_node child) {
          return child.type() == pugi::node_element;
        })) {
      throw ArtworkError(key + " stands for " + waiting->second.front().path +
                         " and must be an empty group");
    }
    for (const auto& [lifted, path] : waiting->second) {
      lifted->drawn_at = &layer;
      layer.drawn_here.push_back(lifted);
    }
    // Forgotten once placed, so the next button built from the same markup can pair its own layers
    // under the same key.
    waiting_.erase(waiting);
  }

  const Subject& subject(std::string_view reference, int place) const {
    std::string key(reference);
    // With place 3, `box#.lid` means `box3.lid`; outside a family the place is 0.
    if (const auto hash = key.find('#'); hash != key.npos)
      key.replace(hash, 1, std::to_string(place));
    const auto found = subjects_.find(key);
    if (found == subjects_.end()) throw ArtworkError("the artwork has no layer " + key);
    return found->second;
  }

  Rect view_of(pugi::xml_node thumbnail, int place) const {
    const auto crop = thumbnail.attribute("data-crop");
    if (!crop) return view_box_of(thumbnail);
    const Picture* picture = subject(crop.value(), place).layer->picture;
    if (!picture) throw ArtworkError(std::string(crop.value()) + " is not a single picture");
    const auto [x, y, width, height] = artwork_.picture_file(picture->file).thumbnail;
    const double margin = thumbnail.attribute("data-margin").as_double();
    // The margin is a share of each side's length: 0.1 on a width of 100 moves x back by 10 and
    // makes the width 120.
    const Rect whole{x - width * margin, y - height * margin, width * (1 + 2 * margin),
                     height * (1 + 2 * margin)};
    const auto near = thumbnail.attribute("data-near-from");
    return near ? nearer(whole, near.as_double(), box_of(thumbnail)) : whole;
  }

  // A pair that lies wide in a squarer box shows larger by its near half, right of `from`: taken
  // when that half, though it holds only half the pair, fills more of the box.
  static Rect nearer(const Rect& whole, double from, const Rect& box) {
    if (from <= whole.x || from >= whole.x + whole.width) return whole;
    const Rect half{from, whole.y, whole.x + whole.width - from, whole.height};
    const auto fit = [&](const Rect& view) {
      return std::min(box.width / view.width, box.height / view.height);
    };
    // Fit squared measures area. A pair 200 by 100 in a box 100 by 100 fits at 0.5, giving 0.25;
    // its half fits at 1, giving 1 / 2, and wins. In a box 200 by 100 both fit at 1 and the whole
    // wins.
    return fit(half) * fit(half) / 2 > fit(whole) * fit(whole) ? half : whole;
  }

  SvgArtwork& artwork_;
  SwatchTint swatch_;
  std::map<std::pair<std::string, std::string>, std::string> files_;  // by referring file and href
  std::map<std::string, Subject> subjects_;                           // by path and by id
  std::vector<Thumbnail> thumbnails_;
  struct Lifted {
    Layer* layer;
    std::string path;
  };
  std::map<std::string, std::vector<Lifted>> waiting_;  // by the file and id of their place
};

// The try block spans the whole function, so an ArtworkError from any step gets the name in front.
Layer SvgArtwork::build(const std::string& name, const std::string& drawing,
                        SwatchTint swatch) try {
  const std::string file = "art/" + drawing + std::string(layers_suffix);
  Layer root;
  root.name = name;
  Builder builder(*this, swatch);
  builder.add_children(root, layers_file(file), {file});
  builder.check_depths();
  builder.fill_thumbnails();
  return root;
} catch (const ArtworkError& error) {
  throw ArtworkError(name + ": " + error.what());
}

// The reference holds as long as this object, since entries of `picture_files_` are never removed
// and a map does not move them.
const Picture& SvgArtwork::picture(const std::string& file, const std::string& id) {
  const auto& pictures = picture_file(file).pictures;
  const auto found = pictures.find(id);
  if (found == pictures.end()) throw ArtworkError(file + " has nothing called " + id);
  return found->second;
}

pugi::xml_document SvgArtwork::parse(const std::string& file) const {
  const std::string_view text = read_(file);
  if (text.empty()) throw ArtworkError(file + " is missing");
  pugi::xml_document document;
  // load_buffer copies the text, so the document does not depend on it afterwards.
  if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
    throw ArtworkError(file + ": " + result.description());
  }
  return document;
}

// The document must stay cached, as nodes are only handles into it and thumbnails keep theirs
// until the end of the build.
pugi::xml_node SvgArtwork::layers_file(const std::string& file) {
  if (!layers_files_.contains(file)) layers_files_.emplace(file, parse(file));
  return layers_files_[file].document_element();
}

const SvgArtwork::PictureFile& SvgArtwork::picture_file(const std::string& file) {
  if (const auto known = picture_files_.find(file); known != picture_files_.end()) {
    return known->second;
  }
  // Unlike a layers file, this document is dropped on return; only boxes and ids are kept from it.
  const pugi::xml_document document = parse(file);
  const pugi::xml_node root = document.document_element();
  const pugi::xml_node view = root.find_child_by_attribute("view", "id", "thumbnail");
  const Rect page = view_box_of(root);

  PictureFile result{view ? view_box_of(view) : page, {{"", {file, "", page}}}};
  for (pugi::xml_node child : root.children()) {
    const std::string id = child.attribute("id").value();
    // insert keeps what is there: the first child with an id wins, and the page's own entry stays.
    result.pictures.insert({id, {file, id, page}});
  }
  return picture_files_[file] = std::move(result);
}

}  // namespace quillora
