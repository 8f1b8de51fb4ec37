/*
 * Puts the items of one slot on and off through their visible flags, and tints them. Item numbers
 * count from 1 and must not pass the size of items, as each access subtracts one.
 */
#include "scene/wardrobe_slot.h"

#include <algorithm>

namespace quillora {

void WardrobeSlot::pick(int item) {
  if (mode != SlotMode::exclusive_except_layerable) return set(item);
  if (!layerable.contains(item)) {
    // A plain item clears the other plain ones; layerable ones stay on.
    for (int other = 1; other <= std::ssize(items); ++other) {
      if (!layerable.contains(other)) take_off(other);
    }
  }
  items[item - 1]->visible = true;
}

void WardrobeSlot::set(int item) {
  if (mode != SlotMode::additive) take_all_off();
  items[item - 1]->visible = true;
}

void WardrobeSlot::take_off(int item) { items[item - 1]->visible = false; }

void WardrobeSlot::take_all_off() { set_visible(items, false); }

void WardrobeSlot::set_tint(Tint tint) {
  if (container) {
    container->tint = tint;
    return;
  }
  for (Layer* item : items) {
    if (item->visible) item->tint = tint;
  }
}

bool WardrobeSlot::any_worn() const { return std::ranges::any_of(items, &Layer::visible); }

}  // namespace quillora
