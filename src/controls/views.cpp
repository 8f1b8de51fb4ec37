/*
 * Switches the screen between the board and the finished view, and steps the doll's zoom along the
 * sorted `zoom_steps`. `main_ok` and `main_for_back` shift her by the same distance in opposite
 * directions, so they must alternate or she drifts.
 */
#include <algorithm>

#include "scene/dress_up_screen.h"
#include "scene/zoom_step.h"

namespace quillora {
namespace {

// From her place beside the board to the middle of the photo.
constexpr double step_to_centre = 210;

// The search stops short of the last step, so at the largest scale it yields that step again
// rather than `end()`.
ZoomStep step_above(ZoomStep scale) {
  return *std::upper_bound(zoom_steps.begin(), zoom_steps.end() - 1, scale);
}

// Starts at the second step, so there is always one before the result.
ZoomStep step_below(ZoomStep scale) {
  return *std::prev(std::lower_bound(zoom_steps.begin() + 1, zoom_steps.end(), scale));
}

void zoom(Layer& doll, ZoomStep scale) {
  doll.scale = scale;
  doll.next_scales = {step_below(scale), step_above(scale)};
}

}  // namespace

void DressUpScreen::start_() {
  start.visible = false;
  main_buttons.visible = brd.visible = true;
  zoom(body, zoom_steps.front());
}

void DressUpScreen::main_plus() { zoom(body, step_above(body.scale)); }

void DressUpScreen::main_minus() { zoom(body, step_below(body.scale)); }

void DressUpScreen::main_ok() {
  show_finished_view(true);
  body.x += step_to_centre;
  // The photo leaves out the buttons around her.
  std::vector<const Layer*> hidden(finished_buttons.begin(), finished_buttons.end());
  // `photo` hides these same layers before it takes the picture.
  hidden.insert(hidden.end(), {&music_on, &music_stop});
  platform.camera.get_ready(photo_width, photo_height, photo_quality, std::move(hidden));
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
