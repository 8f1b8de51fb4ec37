#include <algorithm>

#include "scene/dress_up_screen.h"
#include "scene/zoom_step.h"

namespace quillora {
namespace {

// From her place beside the board to the middle of the photo.
constexpr double step_to_centre = 210;

}  // namespace

void DressUpScreen::start_() {
  start.visible = false;
  main_buttons.visible = brd.visible = true;
  body.scale = zoom_steps.front();
}

void DressUpScreen::main_plus() {
  const auto next = std::ranges::upper_bound(zoom_steps, body.scale);
  if (next != zoom_steps.end()) body.scale = *next;
}

void DressUpScreen::main_minus() {
  const auto current = std::ranges::lower_bound(zoom_steps, body.scale);
  if (current != zoom_steps.begin()) body.scale = *std::prev(current);
}

void DressUpScreen::main_ok() {
  show_finished_view(true);
  body.x += step_to_centre;
}

void DressUpScreen::main_for_back() {
  show_finished_view(false);
  body.x -= step_to_centre;
}

void DressUpScreen::show_finished_view(bool finished) {
  brd.visible = !finished;
  set_visible(dressing_buttons, !finished);
  set_visible(finished_buttons, finished);
}

}  // namespace quillora
