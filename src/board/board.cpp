/*
 * Wires the board of a dress-up screen from two tables, one of tabs and one of numbered button
 * families. `wire_board` finds each layer by name, binds its click and files the board buttons in
 * `board_groups`. A tab's click then reaches `main_tab`, which walks those groups to leave a
 * single one visible.
 */
#include "board/palette.h"
#include "scene/dress_up_screen.h"

namespace quillora {
namespace {

using S = DressUpScreen;
using enum BoardGroup;

constexpr std::pair<const char*, BoardGroup> tabs[]{
    {"hair_1", h1},   {"hair_2", h2},       {"eye_1", eye_1_color}, {"eye_2", eye_2_color},
    {"lips", lips},   {"dress_1", dress_1}, {"dress_2", dress_2},   {"dress_3", dress_3},
    {"shoes", shoes}, {"socks", socks},     {"accs", accs},         {"skins", skins},
    {"backs", backs},
};

// Buttons named from `stem` and a number from 1 to `count`; a click passes that number to
// `handler`. With a count of 44, numbers 16 and 28 are passed over and 42 buttons are bound, while
// a count of 32 binds them all.
struct ButtonFamily {
  BoardGroup group;
  const char* stem;
  int count;
  S::Family handler;

  // The boards that reach to the end of the palette leave two entries to the shuffle.
  bool has_button(int n) const { return count != Palette::full_size || (n != 16 && n != 28); }
};

// Families that share a group are shown and hidden together: `lips` gathers 5 shapes and 42
// colours, 47 buttons in all.
constexpr ButtonFamily families[]{
    {h1, "brd.hair", 12, &S::hair},
    {h1, "brd.hair_1_color", Palette::basic_size, &S::hair_1_color},
    {h2, "brd.hair_2_color", Palette::full_size, &S::hair_2_color},
    {eye_1_color, "brd.eye_1_color", Palette::full_size, &S::eye_1_color},
    {eye_2_color, "brd.eye_2_color", Palette::full_size, &S::eye_2_color},
    {lips, "brd.lips", 5, &S::lips},
    {lips, "brd.lips_color", Palette::full_size, &S::lips_color},
    {dress_1, "brd.dress_1", 6, &S::dress_1},
    {dress_1, "brd.dress_1_color", Palette::basic_size, &S::dress_1_color},
    {dress_2, "brd.dress_2", 6, &S::dress_2},
    {dress_2, "brd.dress_2_color", Palette::basic_size, &S::dress_2_color},
    {dress_3, "brd.dress_3", 6, &S::dress_3},
    {dress_3, "brd.dress_3_color", Palette::basic_size, &S::dress_3_color},
    {shoes, "brd.shoes", 6, &S::shoes},
    {shoes, "brd.shoes_color", Palette::basic_size, &S::shoes_color},
    {socks, "brd.socks", 4, &S::socks},
    {socks, "brd.socks_color", Palette::basic_size, &S::socks_color},
    {accs, "brd.accs", 6, &S::accs},
    {accs, "brd.accs_color", Palette::basic_size, &S::accs_color},
    {skins, "brd.skin_color", Palette::full_size, &S::skin_color},
    {backs, "brd.backs", 4, &S::backs_},
    {backs, "brd.backs_color", Palette::basic_size, &S::backs_color},
};

}  // namespace

void DressUpScreen::wire_board() {
  for (const auto& [tab_name, group] : tabs) {
    Layer& tab = at(std::string("main_buttons.") + tab_name);
    tab.on_click = std::bind_front(&S::main_tab, this, group);
    // `show_finished_view` hides the tabs through this list.
    dressing_buttons.push_back(&tab);
  }

  // These assign whole lists, so they must come before the loop below, which appends to them; run
  // later, they would drop the colour buttons.
  board_groups[h2] = {&bind("brd.hair_2_ok", &S::hair_2_ok),
                      &bind("brd.hair_2_del", &S::hair_2_del)};
  // Qualified, since inside the class the bare name finds the method `eye_2_color`.
  board_groups[BoardGroup::eye_2_color] = {&bind("brd.eye_2_ok", &S::eye_2_ok),
                                           &bind("brd.eye_2_del", &S::eye_2_del)};
  for (const ButtonFamily& family : families) {
    for (int n = 1; n <= family.count; ++n) {
      if (!family.has_button(n)) continue;
      Layer& button = at(member_name(family.stem, n));
      button.on_click = std::bind_front(family.handler, this, n);
      board_groups[family.group].push_back(&button);
    }
  }
}

// Entries count from 1, so 1 is black; 0 or 45 makes the palette throw `std::out_of_range`.
Tint DressUpScreen::swatch(int entry) { return Palette::entry(entry); }

void DressUpScreen::main_tab(BoardGroup group) {
  // The keys come from the map itself, so the `[]` in `group_invisible` finds an entry each time
  // and adds none during the walk.
  for (BoardGroup other : std::views::keys(board_groups)) group_invisible(other);
  group_visible(group);
}

void DressUpScreen::group_visible(BoardGroup group) { set_visible(board_groups[group], true); }

void DressUpScreen::group_invisible(BoardGroup group) { set_visible(board_groups[group], false); }

}  // namespace quillora
