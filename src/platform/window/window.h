#pragma once

#include <SDL.h>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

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
  // Shows what has changed, sleeps until an event or a timer, and handles all that are pending.
  void step();

  void show(Notice notice);
  // From any thread: runs `work` on the event thread, waking it if it sleeps.
  void post(std::function<void()> work);

 private:
  static constexpr Timer::Time never = Timer::Time::max();

  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  void handle(const SDL_Event& event);
  void run_posted();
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
  SDL_Point size_{};  // of the window, in pixels
  SDL_Rect place_{};  // of the display within it
  bool exposed_ = true;
  Timer::Time rescale_at_ = never;
  std::optional<Notice> notice_;
  Timer::Time notice_ends_ = never;
  const Uint32 posted_event_ = SDL_RegisterEvents(1);
  std::mutex posted_mutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace quillora
