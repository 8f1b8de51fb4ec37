#pragma once

#include <array>

#include "scene/tint.h"

namespace quillora {

// The tints behind every swatch and colour setter, numbered from 1.
struct Palette {
  static constexpr int basic_size = 32;  // cloth, hair and backdrops stop here
  static constexpr int full_size = 44;   // the rest are pastels and skin tones

  static constexpr Tint entry(int number) { return entries.at(number - 1); }

 private:
  // clang-format off
  static constexpr std::array<Tint, full_size> entries{{
      {0, 0, 0},       {100, 100, 100}, {200, 200, 200}, {50, 0, 0},       //  1
      {100, 0, 0},     {150, 0, 0},     {200, 0, 0},     {100, 50, 0},     //  5
      {150, 50, 0},    {200, 100, 0},   {200, 150, 0},   {200, 175, 100},  //  9
      {240, 200, 0},   {127, 200, 0},   {200, 80, 30},   {200, 80, 80},    // 13
      {30, 30, 80},    {30, 80, 130},   {30, 130, 180},  {32, 182, 200},   // 17
      {30, 80, 30},    {30, 130, 80},   {30, 180, 130},  {80, 30, 80},     // 21
      {81, 31, 131},   {130, 30, 130},  {180, 30, 130},  {200, 30, 180},   // 25
      {200, 30, 230},  {200, 24, 80},   {200, 80, 130},  {200, 130, 180},  // 29
      {255, 160, 180}, {150, 200, 255}, {190, 150, 255}, {255, 200, 100},  // 33
      {255, 175, 75},  {160, 220, 180}, {240, 200, 185}, {240, 190, 170},  // 37
      {225, 170, 140}, {230, 150, 100}, {180, 100, 30},  {130, 70, 30},    // 41
  }};
  // clang-format on
};

}  // namespace quillora
