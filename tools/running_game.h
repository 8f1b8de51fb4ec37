#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>

#include "files.h"
#include "headless_game.h"

namespace quillora {

// Waits, for a generous while, until `condition` holds.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds interval = std::chrono::milliseconds(20));

// The real executable in a window of the current X display, with a home folder of its own and its
// sound written to a file.
class RunningGame {
 public:
  // An empty value takes the variable away.
  using Environment = std::map<std::string, std::string>;

  explicit RunningGame(const std::filesystem::path& home, const Environment& changes = {});
  RunningGame(const RunningGame&) = delete;
  ~RunningGame();

  // Runs xdotool, with the game's window in place of each `W`.
  void xdotool(const std::string& commands);
  void click(Spot spot);
  void close();
  // What reaches a paused game while it waits comes to it in one batch when it resumes.
  void pause();
  void resume();
  // The part `area` of the window, or nothing if it does not have one.
  Bitmap screenshot(const PixelRect& area);
  // Its X window, once it has appeared.
  unsigned long window();

  std::filesystem::path proc() const { return "/proc/" + std::to_string(process_); }
  std::string sound() const { return contents(output_.path / "sound"); }
  std::string errors() const { return contents(output_.path / "errors"); }
  // Waits for it; -1 if it crashed or will not end.
  int exit_code();

 private:
  ScratchFolder output_;
  pid_t process_;
  unsigned long window_ = 0;
};

}  // namespace quillora
