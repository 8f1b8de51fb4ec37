#pragma once

#include <array>
#include <vector>

#include "scene/character_profile.h"
#include "scene/layer.h"
#include "scene/wardrobe_slot.h"

namespace quillora {

// The layers inside a screen's `body`, found once.
struct Doll {
  Doll(Layer& screen, const CharacterProfile& profile);

  // In wardrobe order.
  std::array<WardrobeSlot*, 6> slots() {
    return {&tops, &bottoms, &dress_3, &shoes, &socks, &accs};
  }

  Layer& body;  // the skin below the head
  Layer& head;
  Layer& hair;  // back hair
  Layer& bang;  // front hair
  std::vector<Layer*> hair_styles;
  std::vector<Layer*> bang_styles;
  Layer& hair_hl;  // highlights, one frame a style
  Layer& bang_hl;
  Layer& eye01;  // irises
  Layer& eye02;
  Layer& eyeshadow01;
  Layer& eyeshadow02;
  Layer& eyebrows;
  Layer& lips;
  Layer& teeth;
  Layer& pant;    // the camisole
  Layer& pant_1;  // the shorts, never hidden
  WardrobeSlot tops;
  WardrobeSlot bottoms;
  WardrobeSlot dress_3;  // one-piece dresses
  WardrobeSlot shoes;
  WardrobeSlot socks;
  WardrobeSlot accs;  // accessories
};

}  // namespace quillora
