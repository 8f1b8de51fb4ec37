#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>

#include "platform/artwork.h"
#include "platform/assets/assets.h"
#include "scene/layer.h"

namespace quillora {

// Builds layer trees from the *.layers.svg files, whose markup assets/README.md describes.
class SvgArtwork : public Artwork {
 public:
  explicit SvgArtwork(AssetReader read = asset) : read_(std::move(read)) {}

  Layer build(const std::string& name, const std::string& drawing, SwatchTint swatch) override;

  const Picture& picture(const std::string& file, const std::string& id = "");

 private:
  class Builder;

  // The little that a tree needs to know of a picture's file.
  struct PictureFile {
    Rect thumbnail;
    std::map<std::string, Picture> pictures;  // by id
  };

  pugi::xml_document parse(const std::string& file) const;
  pugi::xml_node layers_file(const std::string& file);
  const PictureFile& picture_file(const std::string& file);

  AssetReader read_;
  std::map<std::string, pugi::xml_document> layers_files_;
  std::map<std::string, PictureFile> picture_files_;
};

}  // namespace quillora
