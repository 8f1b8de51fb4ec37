#include "scene/dress_up_screen.h"

namespace quillora {

// Each button is named for what it shows, so a tap on `music_on` mutes.
void DressUpScreen::music_on_() {
  muz = true;
  platform.audio.set_volume(0);
  show_music_pair();
}

void DressUpScreen::music_stop_() {
  muz = false;
  platform.audio.set_volume(1);
  show_music_pair();
}

void DressUpScreen::handleActivate() { platform.audio.set_volume(music_on.visible ? 1 : 0); }

void DressUpScreen::handleDeactivate() { platform.audio.set_volume(0); }

void DressUpScreen::handleKeys(Key key) {
  if (key == Key::back) platform.application.exit();
}

void DressUpScreen::show_music_pair() {
  music_on.visible = !muz;
  music_stop.visible = muz;
}

}  // namespace quillora
