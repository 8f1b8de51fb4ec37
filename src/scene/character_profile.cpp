#include "scene/character_profile.h"

namespace quillora {

using enum InitialOutfit;

// clang-format off
const std::array<CharacterProfile, 7> profiles{{
  // skin            hair             highlight        lips            irises           eyeshadow
  {"Brisel", "a1", "brisel_music", "brisel/screen", 1, top_1_and_bottom_1, {},
   {{255, 180, 180}, {200, 100, 125}, {0, 0, 0},       {150, 25, 50},  {50, 100, 130},  {200, 50, 100}}},
  {"Nerith", "a2", "nerith_music", "nerith/screen", 1, top_1_and_bottom_1, {},
   {{240, 190, 170}, {150, 30, 70},   {0, 0, 0},       {200, 50, 50},  {60, 0, 0},      {100, 0, 50}}},
  {"Tavrin", "a3", "tavrin_music", "tavrin/screen", 3, top_1_and_bottom_1, {2},
   {{200, 180, 200}, {105, 155, 185}, {100, 100, 140}, {150, 70, 110}, {100, 180, 225}, {120, 150, 200}}},
  {"Pellia", "a4", "pellia_music", "pellia/screen", 4, top_1_and_bottom_1, {3},
   {{240, 190, 170}, {150, 20, 70},   {0, 0, 0},       {210, 60, 70},  {0, 120, 120},   {180, 100, 180}}},
  {"Vannet", "a5", "vannet_music", "vannet/screen", 4, top_1_and_bottom_1, {1, 5},
   {{240, 190, 170}, {0, 0, 0},       {150, 0, 0},     {150, 0, 0},    {60, 130, 100},  {0, 0, 0}}},
  {"Ysaline", "a6", "ysaline_music", "ysaline/screen", 2, dress_4, {3},
   {{230, 150, 100}, {200, 30, 120},  {120, 0, 90},    {200, 50, 90},  {0, 60, 100},    {200, 0, 50}}},
  {"Galine", "a7", "galine_music", "galine/screen", 3, top_1_and_bottom_1, {1},
   {{230, 150, 100}, {30, 0, -15},    {0, 0, 0},       {150, 0, 0},    {0, 0, 0},       {130, 0, 50}}},
}};
// clang-format on

}  // namespace quillora
