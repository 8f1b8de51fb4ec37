// quillora-footprint: the real executable's start-up time, idle load and memory. Run it under
// xvfb-run, on a display of at least 1000 x 600.

#include <chrono>
#include <iostream>
#include <thread>

#include "running_game.h"
#include "shelves.h"

namespace quillora {
namespace {

using namespace std::chrono_literals;

// Long enough for the game to draw, and to draw ahead.
constexpr auto pause = 120ms;

// Times launches until the middle of the window has the colour that a headless twin paints there.
// One matching pixel in the 10 x 10 patch is enough.
void start_up(const std::filesystem::path& home) {
  const PixelRect middle{500, 300, 510, 310};
  HeadlessGame twin;
  const Pixel expected = twin.shot().row(middle.top)[middle.left];
  std::vector<double> times;
  for (int run = 0; run < 11; ++run) {
    const auto start = std::chrono::steady_clock::now();
    RunningGame game(home);
    // As long as there is no picture to take, `screenshot` gives an empty bitmap, the count is 0
    // and the polling goes on.
    eventually([&] { return std::ranges::count(game.screenshot(middle).pixels, expected) > 0; },
               1ms);
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::ranges::sort(times);
  // Of 11 sorted times, index 5 is the middle one and index 10 the slowest.
  std::cout << "start to first frame: median " << times[5] << " ms, worst " << times[10] << " ms\n";
}

// Plays one running game with a headless twin beside it. The twin takes the same taps, so it can
// tell where a button lies on the screen as it now is.
class Session {
 public:
  explicit Session(const std::filesystem::path& home) : game_(home) {
    game_.xdotool("windowfocus --sync W sleep 1");
  }

  void idle() {
    const double before = cpu_seconds();
    std::this_thread::sleep_for(10s);
    // CPU time over 10 s as a percentage: 0.05 s would be 0.05 / 10 * 100 = 0.5, hence the factor
    // of 10.
    std::cout << "idle with music: " << (cpu_seconds() - before) * 10 << "% of a core\n";
  }

  void see_everything() {
    for (const CharacterProfile& doll : profiles) {
      tap(doll.button);
      tap("start");
      for (const Shelf& shelf : shelves) {
        tap(shelf.tab());
        for (int n = shelf.count; n >= 1; --n) tap(shelf.item(n));
      }
      for (int step = 0; step < 5; ++step) tap("main_buttons.plus");
      tap("main_buttons.ok");
      tap("main_buttons.photo");
    }
    report_memory("every doll, tab, item, zoom step and a photo");
  }

  void change_dolls() {
    for (int change = 1; change <= 1000; ++change) {
      tap(profiles[change % profiles.size()].button);
      if (change % 250 == 0) report_memory(std::to_string(change) + " doll changes");
    }
  }

 private:
  void tap(const std::string& path) {
    // `value()` throws if the twin finds no spot to tap, so the two cannot silently drift apart.
    game_.click(twin_.tap(path).value());
    std::this_thread::sleep_for(pause);
  }

  double cpu_seconds() const {
    double seconds = 0;
    for (const auto& thread : std::filesystem::directory_iterator(game_.proc() / "task")) {
      // The first number in schedstat is the thread's time on a CPU in nanoseconds; stod stops at
      // the space after it.
      seconds += std::stod(contents(thread.path() / "schedstat")) / 1e9;
    }
    return seconds;
  }

  void report_memory(const std::string& after) const {
    const std::string status = contents(game_.proc() / "status");
    const auto megabytes = [&](const std::string& field) {
      // The kernel counts in units of 1024 bytes, and this prints decimal megabytes: 100000 kB is
      // 102.4 MB.
      return std::stod(status.substr(status.find(field) + field.size())) * 1024 / 1e6;
    };
    std::cout << "after " << after << ": " << megabytes("VmRSS:") << " MB, peak "
              << megabytes("VmHWM:") << " MB" << std::endl;
  }

  HeadlessGame twin_;
  RunningGame game_;
};

}  // namespace
}  // namespace quillora

int main() {
  std::cout.precision(3);
  // Declared before the session, so that the folder is removed only after the game in it has been
  // killed.
  const quillora::ScratchFolder home;
  quillora::start_up(home.path);
  quillora::Session session(home.path);
  session.idle();
  session.see_everything();
  session.change_dolls();
}
