#include "scene/dress_up_screen.h"

namespace quillora {
namespace {

constexpr int photo_width = 900;
constexpr int photo_height = 600;
constexpr int photo_quality = 100;

}  // namespace

void DressUpScreen::photo() {
  set_visible(finished_buttons, false);
  music_on.visible = music_stop.visible = false;
  save_pic();
  set_visible(finished_buttons, true);
  show_music_pair();
}

void DressUpScreen::save_pic() {
  fr = std::make_shared<FileSave>(
      profile.photo_file_name(),
      platform.camera.take_jpeg(photo_width, photo_height, photo_quality));

  FileSaver& saver = platform.file_saver;
  if (saver.permission_granted()) return saver.save(*fr);
  try {
    // The answer may come after another photo, or after this screen is gone.
    saver.request_permission([&saver, waiting = fr](bool granted) {
      if (granted) saver.save(*waiting);
    });
  } catch (const std::exception&) {
    // The photo goes on waiting: a request that failed may still be answered.
  }
}

}  // namespace quillora
