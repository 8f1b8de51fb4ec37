#pragma once

#include <string>

#include "scene/layer.h"

namespace quillora {

// What a player finds under one tab, as paths to tap.
struct Shelf {
  std::string name;
  std::string swatches;
  int count = 0;
  std::string items{};
  std::string worn{};  // where the items lie on the doll, if they can be taken off

  std::string tab() const { return "main_buttons." + name; }
  std::string swatch(int entry) const { return "brd." + member_name(swatches, entry); }
  std::string item(int n) const { return "brd." + member_name(items, n); }
  std::string worn_item(int n) const { return "body." + member_name(worn, n); }
};

// The tab that is open to begin with comes last.
inline const Shelf shelves[]{
    {"hair_2", "hair_2_color"},
    {"eye_1", "eye_1_color"},
    {"eye_2", "eye_2_color"},
    {"lips", "lips_color", 5, "lips"},
    {"skins", "skin_color"},
    {"dress_1", "dress_1_color", 6, "dress_1", "tops.dress"},
    {"dress_2", "dress_2_color", 6, "dress_2", "bottoms.dress"},
    {"dress_3", "dress_3_color", 6, "dress_3", "dress_3.dress"},
    {"socks", "socks_color", 4, "socks", "socks.socks"},
    {"shoes", "shoes_color", 6, "shoes", "shoes.shoes"},
    {"accs", "accs_color", 6, "accs", "accs"},
    {"backs", "backs_color", 4, "backs"},
    {"hair_1", "hair_1_color", 12, "hair"},
};

}  // namespace quillora
