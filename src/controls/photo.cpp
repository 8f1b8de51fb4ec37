#include "scene/dress_up_screen.h"

namespace quillora {

void DressUpScreen::photo() {
  set_visible(finished_buttons, false);
  music_on.visible = music_stop.visible = false;
  save_pic();
  set_visible(finished_buttons, true);
  show_music_pair();
}

void DressUpScreen::save_pic() {
  std::optional<std::vector<std::uint8_t>> jpeg =
      platform.camera.take_jpeg(photo_width, photo_height, photo_quality);
  if (!jpeg) return;  // the camera has told the player
  // Held by whatever still needs the photo: the save, or the answer to a request.
  const auto fr = std::make_shared<const FileSave>(profile.photo_file_name(), std::move(*jpeg));

  FileSaver& saver = platform.file_saver;
  if (saver.permission_granted()) return saver.save(*fr);
  try {
    // The answer may come after another photo, or after this screen is gone.
    saver.request_permission([&saver, fr](bool granted) {
      if (granted) saver.save(*fr);
    });
  } catch (const std::exception&) {
    // The photo goes on waiting: a request that failed may still be answered.
  }
}

}  // namespace quillora
