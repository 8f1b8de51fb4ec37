#pragma once

#include <array>
#include <set>
#include <string>

#include "scene/tint.h"

namespace quillora {

enum class InitialOutfit { top_1_and_bottom_1, dress_4 };

// What the delete button colours her with.
struct DefaultTones {
  Tint skin;
  Tint hair;
  Tint highlight;
  Tint lips;
  Tint irises;
  Tint eyeshadow;
  Tint eyebrows{};
};

// Everything in which one doll's screen differs from another's.
struct CharacterProfile {
  std::string name;
  std::string button;
  std::string track;
  std::string drawing;
  int initial_backdrop;
  InitialOutfit initial_outfit;
  std::set<int> layerable_bottoms;
  DefaultTones tones;

  std::string photo_file_name() const { return name + ".jpg"; }
};

// In the order of the doll buttons.
extern const std::array<CharacterProfile, 7> profiles;

}  // namespace quillora
