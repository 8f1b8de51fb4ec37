#pragma once

#include <SDL.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "platform/application.h"
#include "platform/handle.h"
#include "platform/render/stage.h"
#include "platform/svg/svg_artwork.h"
#include "platform/timer.h"
#include "platform/window/notice.h"

namespace quillora {

// The game's window and its event loop, on the one thread that runs the rules: the drawing workers
// and the saving thread reach it only through `post` and the stage's wake-up, and it sleeps until
// an event, the timer or a finished picture is due. Throws if there is no display to open it on.
class Window {
 public:
  Window(SvgArtwork& artwork, Stage& stage, Application& application, Timer& timer);
  Window(const Window&) = delete;
  ~Window();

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

  // Where the display lies in a window of one size.
  struct Fit {
    SDL_Point points{};  // the window's size, in the units of its events
    SDL_Point pixels{};
    SDL_Rect place{};  // of the display, in pixels
  };

  void handle(const SDL_Event& event);
  void run_posted();
  void handle(const SDL_WindowEvent& event);
  // `at` is in the window's points.
  void point(Stage::Pointer pointer, bool down, SDL_FPoint at);
  bool on_notice(int x, int y) const;
  // Taps that follow a new size in the queue land by it, since it is what the player sees next.
  void fit(SDL_Point points, SDL_Point pixels);
  void rescale();
  void present();
  int time_to_sleep() const;

  SvgArtwork& artwork_;
  Stage& stage_;
  Application& application_;
  Timer& timer_;
  Video video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  Fit fit_;
  Uint32 drawn_ = SDL_RegisterEvents(1);  // the workers have drawn something that was asked for
  std::atomic<bool> drawn_pending_ = false;
  bool exposed_ = true;
  Timer::Time rescale_at_ = never;
  std::optional<Notice> notice_;
  Timer::Time notice_ends_ = never;
  const Uint32 posted_event_ = SDL_RegisterEvents(1);
  std::mutex posted_mutex_;
  std::vector<std::function<void()>> posted_;
  std::set<Stage::Pointer> dismissing_;  // pressed on the notice, so their release goes nowhere
};

}  // namespace quillora
