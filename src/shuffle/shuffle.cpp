/*
 * Dresses the doll at random from one of two tables, a top with a bottom or a one-piece dress.
 * shuffle_ calls del_2, picks a table, and run then goes down its rows in order, drawing one
 * number for each setter. Either table has 23 rows, so with the choice of table a shuffle takes 24
 * draws here.
 */
#include "board/palette.h"
#include "scene/dress_up_screen.h"

namespace quillora {
namespace {

using S = DressUpScreen;

// In both schemes the accessory comes before its colour, which only reaches what is worn.
constexpr S::ShuffleScheme top_and_bottom{{
    {&S::_dress_1, 6},
    {&S::_dress_2, 6},
    {&S::_hair, 6},
    {&S::_hair, 6, 7},
    {&S::hair_hair_1_color, Palette::basic_size},
    {&S::bang_hair_1_color, Palette::basic_size},
    {&S::bang_hair_2_color, Palette::full_size},
    {&S::hair_hair_2_color, Palette::full_size},
    {&S::_eye_1_color, Palette::full_size},
    {&S::_eye_2_color, Palette::full_size},
    {&S::_shoes_color, Palette::basic_size},
    {&S::_socks_color, Palette::basic_size},
    {&S::_lips_color, Palette::full_size},
    {&S::_lips, 5},
    {&S::_shoes, 6},
    {&S::_socks, 4},
    {&S::_accs, 6},
    {&S::_accs_color, Palette::basic_size},
    {&S::_dress_1_color, Palette::basic_size},
    {&S::_dress_2_color, Palette::basic_size},
    {&S::eyebrows_color, Palette::basic_size},
    {&S::pant_color, Palette::basic_size},
    {&S::pant_1_color, Palette::basic_size},
}};

// Each eye layer and each eyeshadow layer has a row of its own, so the two sides can differ, where
// the other table draws one colour for both.
constexpr S::ShuffleScheme one_piece{{
    {&S::_dress_3, 6},
    {&S::_hair, 6},
    {&S::_hair, 6, 7},
    {&S::hair_hair_1_color, Palette::basic_size},
    {&S::bang_hair_1_color, Palette::basic_size},
    {&S::bang_hair_2_color, Palette::full_size},
    {&S::hair_hair_2_color, Palette::full_size},
    {&S::_1_eye_1_color, Palette::full_size},
    {&S::_2_eye_1_color, Palette::full_size},
    {&S::_1_eye_2_color, Palette::full_size},
    {&S::_2_eye_2_color, Palette::full_size},
    {&S::_shoes_color, Palette::basic_size},
    {&S::_socks_color, Palette::basic_size},
    {&S::_lips_color, Palette::full_size},
    {&S::_lips, 5},
    {&S::_shoes, 6},
    {&S::_socks, 4},
    {&S::_accs, 6},
    {&S::_accs_color, Palette::basic_size},
    {&S::_dress_3_color, Palette::basic_size},
    {&S::eyebrows_color, Palette::basic_size},
    {&S::pant_color, Palette::basic_size},
    {&S::pant_1_color, Palette::basic_size},
}};

}  // namespace

// Needs a draw from 0 up to but not including 1, and a list that is not empty. The cast rounds
// down: 0.9 over six elements gives 5.4 and so index 5, while a draw of 1 would give 6, past the
// end.
auto DressUpScreen::getRandomElementOf(const std::ranges::random_access_range auto& list) {
  return list[static_cast<int>(platform.random.next() * static_cast<double>(list.size()))];
}

void DressUpScreen::shuffle_() {
  del_2();
  std::invoke(getRandomElementOf(std::array{&S::main_shuffle_1, &S::main_shuffle_2}), this);
}

void DressUpScreen::main_shuffle_1() { run(top_and_bottom); }

void DressUpScreen::main_shuffle_2() { run(one_piece); }

void DressUpScreen::run(const ShuffleScheme& scheme) {
  for (const auto& [setter, count, first] : scheme) {
    // A row with count 6 and first 7 draws from 7 to 12.
    std::invoke(setter, this, getRandomElementOf(std::views::iota(first, first + count)));
  }
}

}  // namespace quillora
