#pragma once

#include <SDL.h>

#include <optional>

#include "platform/application.h"
#include "platform/handle.h"
#include "platform/render/stage.h"
#include "platform/svg/svg_artwork.h"
#include "platform/timer.h"
#include "platform/window/notice.h"

namespace quillora {

// The game's window and its event loop. Throws if there is no display to open it on.
class Window {
 public:
  Window(SvgArtwork& artwork, Stage& stage, Application& application, Timer& timer);

  // Until the application exits.
  void run();
  // Waits for the next event or timer, handles all that are pending and shows the result.
  void step();

  void show(Notice notice);

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  // `x` and `y` run from 0 to 1 across the window.
  void point(Stage::Pointer pointer, bool down, double x, double y);
  void fit(const SDL_Surface& surface);
  void present();
  int time_to_sleep() const;

  SvgArtwork& artwork_;
  Stage& stage_;
  Application& application_;
  Timer& timer_;
  Video video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  SDL_Point size_{};    // of the window, in pixels
  SDL_Point origin_{};  // of the display within it
  bool exposed_ = true;
  std::optional<Notice> notice_;
  Timer::Time notice_ends_{};
};

}  // namespace quillora
