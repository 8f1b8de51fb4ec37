#pragma once

#include <set>
#include <vector>

#include "scene/layer.h"

namespace quillora {

enum class SlotMode { exclusive, additive, exclusive_except_layerable };

// One kind of clothing. Its items' visible flags are the only record of what is worn.
struct WardrobeSlot {
  SlotMode mode;
  Layer* container;  // carries the tint; the accessories have none
  std::vector<Layer*> items;
  std::set<int> layerable{};

  // As an item button puts it on.
  void pick(int item);
  // As the shuffle puts it on: an additive slot adds it, and any other slot shows it alone, even
  // a layerable bottom.
  void set(int item);
  void take_off(int item);
  void take_all_off();
  // Without a container, only the items worn at this moment take the tint.
  void set_tint(Tint tint);
  bool any_worn() const;
};

}  // namespace quillora
