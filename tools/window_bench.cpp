// quillora-window-bench [QUICK]: the real window as a player feels it. Presses go in through XTest
// and XDamage tells when the window's pixels change. Run it under xvfb-run, on a screen of at
// least 2000 x 1200: xvfb-run -s "-screen 0 2048x1280x24" build/release/quillora-window-bench
//
// Each row gives, in milliseconds from the press, the 95th percentile and the worst of two times:
// to the first changed pixels, and to the finished frame, which must be the one that a headless
// twin paints for the same taps. Any argument plays fewer dolls, for a quick look.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <iomanip>
#include <iostream>
#include <optional>
#include <thread>

#include "running_game.h"
#include "shelves.h"

namespace quillora {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A brisk player's pause after she sees what her tap did.
constexpr auto think = 150ms;
// This long without a change, the window has finished.
constexpr auto quiet = 80ms;
// How long after a press to go on waiting for the right frame, or for any change at all.
constexpr auto give_up = 3s;
// Faster than any queue can keep up with.
constexpr auto zoom_burst_gap = 30ms;

double ms(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// Collects the times under the name of their row and works out the figures only when printing,
// since a percentile needs the whole list.
class Rows {
 public:
  void add(const std::string& row, double first, double finished) {
    if (!rows_.contains(row)) order_.push_back(row);
    rows_[row].first.push_back(first);
    rows_[row].finished.push_back(finished);
  }
  void wrong(const std::string& row) { ++rows_[row].wrong; }

  void print(const std::string& title) const {
    std::cout << "\n" << title << "\n";
    std::cout << std::left << std::setw(34) << "row" << std::right << std::setw(6) << "taps"
              << std::setw(22) << "first pixels p95/worst" << std::setw(22) << "finished p95/worst"
              << std::setw(7) << "wrong"
              << "\n";
    for (const std::string& name : order_) {
      const Row& row = rows_.at(name);
      std::cout << std::left << std::setw(34) << name << std::right << std::setw(6)
                << row.first.size() << std::setw(22) << summary(row.first) << std::setw(22)
                << summary(row.finished) << std::setw(7) << row.wrong << "\n";
    }
  }

 private:
  struct Row {
    std::vector<double> first;
    std::vector<double> finished;
    int wrong = 0;  // taps whose finished frame was not the twin's
  };

  // Takes a copy, because it sorts and the caller's list is const.
  static std::string summary(std::vector<double> times) {
    if (times.empty()) return "-";
    std::ranges::sort(times);
    // The index is rounded down: of 20 times it is 19 * 95 / 100 = 18, the second slowest, and a
    // single time is its own percentile.
    const double p95 = times[(times.size() - 1) * 95 / 100];
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << p95 << " / " << times.back();
    return text.str();
  }

  std::map<std::string, Row> rows_;
  std::vector<std::string> order_;
};

// Our own connection to the X server, which presses and watches the game's window.
class Eyes {
 public:
  explicit Eyes(unsigned long window) : display_(XOpenDisplay(nullptr)), window_(window) {
    int error = 0, major = 0, minor = 0;
    // `error` only fills places whose answers are not needed. What is kept is `damage_base_`, from
    // which the extension numbers its events.
    if (!display_ || !XTestQueryExtension(display_.get(), &error, &error, &major, &minor) ||
        !XDamageQueryExtension(display_.get(), &damage_base_, &error)) {
      throw std::runtime_error("this needs an X display with XTest and XDamage");
    }
    // Raw rectangles report each change as it comes, without the damage having to be cleared in
    // between.
    damage_ = XDamageCreate(display_.get(), window_, XDamageReportRawRectangles);
    // Waits until the server has set up the watch, so that no later change can slip by unreported.
    XSync(display_.get(), False);
  }
  Eyes(const Eyes&) = delete;
  // Runs while the connection is still open, as members go after the body.
  ~Eyes() { XDamageDestroy(display_.get(), damage_); }

  void move_to(int x, int y) {
    // These are screen coordinates. They serve as window coordinates only because `Player` moves
    // the window to 0, 0.
    XTestFakeMotionEvent(display_.get(), -1, x, y, CurrentTime);
    XFlush(display_.get());
  }

  Clock::time_point click() {
    // Read before the press is sent, so the way to the server counts as part of the delay.
    const Clock::time_point at = Clock::now();
    XTestFakeButtonEvent(display_.get(), 1, True, CurrentTime);
    XTestFakeButtonEvent(display_.get(), 1, False, CurrentTime);
    XFlush(display_.get());
    return at;
  }

  // The time of the next change to the window's pixels, if one comes before `until`.
  std::optional<Clock::time_point> next_change(Clock::time_point until) {
    for (;;) {
      // The queue has to be empty before the poll below: events that Xlib has already read would
      // not wake it.
      while (XPending(display_.get())) {
        XEvent event;
        XNextEvent(display_.get(), &event);
        // Stops at the first change and leaves the others queued for the next call. The time is
        // that of reading, so a caller that is busy elsewhere gets it late.
        if (event.type == damage_base_ + XDamageNotify) return Clock::now();
      }
      // Rounded up, so that 0.4 ms left waits for 1 ms instead of spinning on a timeout of 0.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
      if (left <= 0ms) return {};
      pollfd connection{ConnectionNumber(display_.get()), POLLIN, 0};
      // Its result does not matter: after an event, a timeout or an interruption, the loop looks
      // at the queue and the clock again.
      poll(&connection, 1, static_cast<int>(left.count()));
    }
  }

  void forget_changes() {
    // The moment is already past when it is checked, so this takes what is queued and does not
    // wait for more.
    while (next_change(Clock::now())) {
    }
  }

  Bitmap look(const PixelRect& area) {
    XImage* image = XGetImage(display_.get(), window_, area.left, area.top, area.width(),
                              area.height(), AllPlanes, ZPixmap);
    if (!image) return {};
    Bitmap bitmap(area.width(), area.height());
    for (int y = 0; y < area.height(); ++y) {
      // Goes by the image's own row length, so padding at the end of a row does no harm.
      const auto* row = reinterpret_cast<const Pixel*>(image->data + y * image->bytes_per_line);
      for (int x = 0; x < area.width(); ++x) bitmap.row(y)[x] = row[x] | 0xff000000;
    }
    XDestroyImage(image);
    return bitmap;
  }

 private:
  Handle<Display, XCloseDisplay> display_;
  unsigned long window_;
  int damage_base_ = 0;
  Damage damage_ = 0;
};

// A few rows across the middle of the display, which tell zoom steps apart.
std::vector<Pixel> probe(const Bitmap& frame) {
  std::vector<Pixel> pixels;
  // In a frame 600 high these are rows 180, 300 and 420. `look_at_probe` in `burst` must take the
  // same ones, as the two are compared.
  for (int percent : {30, 50, 70}) {
    const Pixel* row = frame.row(frame.height * percent / 100);
    pixels.insert(pixels.end(), row, row + frame.width);
  }
  return pixels;
}

// Plays the same taps on a headless twin and on the real window, and times the window until it
// shows what the twin has painted. The twin goes first, so its frame is ready to compare when the
// press is made. `same_as_twin_` tells whether the two can be expected to match at all.
class Player {
 public:
  Player(const std::filesystem::path& home, double scale, Rows& rows)
      : scale_(scale), rows_(rows), game_(home) {
    twin_.stage.set_scale(scale);
    twin_.stage.update();
    const PixelRect size = display_at(scale);
    // The corner at 0, 0 lets the twin's spots serve as screen coordinates, and the size makes
    // both frames equal in pixels.
    game_.xdotool("windowmove W 0 0 windowsize W " + std::to_string(size.width()) + ' ' +
                  std::to_string(size.height()) + " windowfocus --sync W");
    // The window must exist before it can be watched, which is why `eyes_` is optional and filled
    // only here.
    eyes_.emplace(game_.window());
    if (!eventually([&] { return shows_twin(); }, 5ms)) {
      throw std::runtime_error("the window never showed the start screen");
    }
    std::this_thread::sleep_for(think);  // she sees it, as after every tap
  }

  void play(bool quick) {
    const int rounds = quick ? 1 : 3;
    for (int round = 0; round < rounds; ++round) {
      // A quick run takes dolls 0, 3, 6 and so on, once; a full one takes them all three times.
      for (std::size_t n = 0; n < std::size(profiles); n += quick ? 3 : 1) {
        tap(profiles[n].button, "another doll");
        tap("start", "start overlay");
        if (round == 0) {
          browse();
          zoom();
          finish();
          // Last in the round, because frames cannot be compared after a shuffle until another
          // doll is chosen.
          tap("main_buttons.shuffle", "shuffle");
          tap("main_buttons.shuffle", "shuffle");
        } else {
          tap("main_buttons.dress_1", "tab, with pictures");
          for (int item = 3; item >= 1; --item) tap("brd.dress_1_" + std::to_string(item), "item");
          tap("main_buttons.plus", "zoom step");
          tap("main_buttons.minus", "zoom step");
        }
      }
    }
  }

  std::filesystem::path proc() const { return game_.proc(); }

 private:
  void browse() {
    for (const Shelf& shelf : shelves) {
      tap(shelf.tab(), shelf.count ? "tab, with pictures" : "tab, swatches only");
      for (int n = shelf.count; n >= 1; --n) tap(shelf.item(n), "item");
      // Takes swatches 5 and 25; the next step, 45, is past the end.
      for (int n = 5; n <= 32; n += 20) tap(shelf.swatch(n), "swatch");
    }
  }

  // Up in a burst, before any step is drawn, then down again and up once more at a player's pace.
  void zoom() {
    burst("main_buttons.plus", 5, "zoom steps 30 ms apart");
    for (int step = 0; step < 5; ++step) tap("main_buttons.minus", "zoom step");
    for (int step = 0; step < 2; ++step) tap("main_buttons.plus", "zoom step");
    for (int step = 0; step < 2; ++step) tap("main_buttons.minus", "zoom step");
  }

  void finish() {
    tap("main_buttons.ok", "finished view");
    // Unchecked, so it counts as finished at its last change before the window falls quiet.
    tap("main_buttons.photo", "photo", /*check=*/false);
    tap("main_buttons.for_back", "back to dressing");
  }

  // Compares the whole window. A failed grab is an empty bitmap and does not match.
  bool shows_twin() { return eyes_->look(twin_.stage.frame().bounds()) == twin_.stage.frame(); }

  // Plays one tap on the twin and then on the window, and files two times under `row`: to the
  // first change, and to the last one before the window was found finished. With changes at 12 and
  // 28 ms and a right picture after the quiet, the row gets 12 and 28; the quiet itself is not
  // counted.
  void tap(const std::string& path, const std::string& row, bool check = true) {
    const bool is_doll = path.starts_with('a') && path.size() == 2;
    if (is_doll) same_as_twin_ = true;  // a fresh screen on both
    // Found before the twin is tapped, since the tap may move or remove the button.
    const Spot spot = twin_.aim(path).value();
    eyes_->move_to(spot.x, spot.y);
    // The twin answers first: the window's changes are timed when they are read, so nothing else
    // may keep this thread busy after the press.
    twin_.tap_at(spot);
    twin_.stage.update();
    // Gives the window time to react to the pointer's arrival. Those changes are then thrown away,
    // so they do not pass for an answer to the press.
    std::this_thread::sleep_for(10ms);
    eyes_->forget_changes();

    const Clock::time_point pressed = eyes_->click();
    const bool random = path == "main_buttons.shuffle";
    if (random) same_as_twin_ = false;
    check = check && same_as_twin_;

    std::optional<Clock::time_point> first, last;
    bool checked = false;
    for (;;) {
      // After a change, waits only for the quiet. Before the first one, or once the quiet picture
      // has proved wrong, waits for a further change until time is up.
      const Clock::time_point until = last && !checked ? *last + quiet : pressed + give_up;
      if (const auto change = eyes_->next_change(until)) {
        if (!first) first = change;
        last = change;
        // A new change makes the last comparison out of date, so the next quiet compares again.
        checked = false;
        continue;
      }
      if (Clock::now() >= pressed + give_up) break;
      // With nothing to compare, the quiet alone ends the wait.
      if (!check) break;
      if (checked) continue;
      if (shows_twin()) break;
      // Quiet but not yet right: the window may only be pausing between two steps of its drawing.
      checked = true;
    }
    // Looks once more, as the loop may have run out of time. A wrong tap is counted and its times
    // are still added below.
    if (check && !shows_twin()) rows_.wrong(row);
    if (!first) {
      // There is no time to file, so the tap is only reported.
      std::cerr << path << ": nothing changed\n";
    } else {
      rows_.add(row, ms(*first - pressed), ms(*last - pressed));
    }
    std::this_thread::sleep_for(think);
  }

  // Taps `path` `count` times, `zoom_burst_gap` apart. A press has its finished frame when the
  // window shows the frame of that press or of a later one.
  void burst(const std::string& path, int count, const std::string& row) {
    std::vector<Spot> spots;
    std::vector<std::vector<Pixel>> frames;
    // The twin plays the whole burst ahead, and the probe of each step is kept; nothing is left to
    // paint once the real presses begin.
    for (int n = 0; n < count; ++n) {
      spots.push_back(twin_.aim(path).value());
      twin_.tap_at(spots.back());
      twin_.stage.update();
      frames.push_back(probe(twin_.stage.frame()));
    }
    const PixelRect size = twin_.stage.frame().bounds();
    // Fetches three single rows instead of the whole window, to keep up with changes that follow
    // closely.
    const auto look_at_probe = [&] {
      Bitmap rows(size.width(), 3);
      int line = 0;
      for (int percent : {30, 50, 70}) {
        const int y = size.height() * percent / 100;
        const Bitmap one = eyes_->look({0, y, size.width(), y + 1});
        std::ranges::copy(one.pixels, rows.row(line++));
      }
      return rows.pixels;
    };

    // The pointer stays at the first spot for the whole burst, so the button has to remain under
    // it while the picture zooms.
    eyes_->move_to(spots.front().x, spots.front().y);
    std::this_thread::sleep_for(10ms);
    eyes_->forget_changes();
    std::vector<Clock::time_point> pressed;
    std::vector<std::optional<Clock::time_point>> first(count), finished(count);
    const Clock::time_point begin = Clock::now();
    // Presses and watches in turn, until the last press has its frame or `give_up` has passed
    // since the beginning.
    while (!finished.back() && Clock::now() < begin + give_up) {
      if (std::ssize(pressed) < count &&
          Clock::now() >= begin + std::ssize(pressed) * zoom_burst_gap) {
        pressed.push_back(eyes_->click());
        continue;
      }
      // Watches no longer than until the next press is due.
      const Clock::time_point until = std::ssize(pressed) < count
                                          ? begin + std::ssize(pressed) * zoom_burst_gap
                                          : begin + give_up;
      const auto change = eyes_->next_change(until);
      if (!change) continue;
      for (std::size_t n = 0; n < pressed.size(); ++n) {
        // A change counts as the first answer to all presses already made that have had none.
        if (!first[n]) first[n] = change;
      }
      const std::vector<Pixel> seen = look_at_probe();
      // Goes from the newest press back. If four are out and the window shows the frame of press
      // 2, then presses 0, 1 and 2 are finished at this change, and 3 waits on.
      for (auto n = static_cast<int>(pressed.size()) - 1; n >= 0; --n) {
        if (seen != frames[n]) continue;
        for (int earlier = 0; earlier <= n; ++earlier) {
          if (!finished[earlier]) finished[earlier] = change;
        }
        break;
      }
    }
    for (int n = 0; n < count; ++n) {
      // A press whose frame was not seen, nor a later one, counts as wrong and adds no times.
      if (!finished[n]) {
        rows_.wrong(row);
        continue;
      }
      // `first` is set wherever `finished` is: the same change fills `first` before the frames are
      // compared.
      rows_.add(row, ms(*first[n] - pressed[n]), ms(*finished[n] - pressed[n]));
    }
    // The probe sees only three rows, so the whole window is compared once the burst is over.
    if (!eventually([&] { return shows_twin(); }, 5ms)) rows_.wrong(row);
    std::this_thread::sleep_for(think);
  }

  double scale_;
  Rows& rows_;
  HeadlessGame twin_;
  RunningGame game_;
  // Declared after the game, so it stops watching before the window is killed.
  std::optional<Eyes> eyes_;
  // False from a shuffle, which falls out differently in the two, until the next doll.
  bool same_as_twin_ = true;
};

// Gives everything after the name, to the end of the text. That is enough for stod and stol, which
// skip leading blanks and stop after the number; a missing field reads as 0.
std::string field(const std::string& text, const std::string& name) {
  const auto at = text.find(name);
  return at == std::string::npos ? "0" : text.substr(at + name.size());
}

double megabytes(const std::filesystem::path& proc, const std::string& name) {
  // From units of 1024 bytes to decimal megabytes: 50000 kB is 51.2 MB.
  return std::stod(field(contents(proc / "status"), name)) * 1024 / 1e6;
}

void start_up(const std::filesystem::path& home) {
  HeadlessGame twin;
  const Bitmap expected = twin.shot();
  std::vector<double> times;
  for (int run = 0; run < 11; ++run) {
    const Clock::time_point start = Clock::now();
    RunningGame game(home);
    game.xdotool("windowmove W 0 0");
    // The whole start screen must match here, not just a patch of it. An empty screenshot, before
    // the window can be read, counts as not yet.
    if (!eventually([&] { return game.screenshot(expected.bounds()) == expected; }, 1ms)) {
      throw std::runtime_error("the start screen never finished");
    }
    // Taken before `game` goes out of scope, so killing it is not part of the time.
    times.push_back(ms(Clock::now() - start));
  }
  std::ranges::sort(times);
  // Index 9 follows from the rule in `Rows::summary`: 10 * 95 / 100 = 9.
  std::cout << "start to the finished start screen: median " << times[5] << " ms, p95 " << times[9]
            << " ms, worst " << times[10] << " ms (11 starts)\n";
}

// Per thread, by name: what each did in ten seconds of sitting still.
void idle(const std::filesystem::path& proc) {
  struct Count {
    double seconds = 0;
    long wakes = 0;
  };
  const auto count = [&] {
    std::map<std::string, Count> counts;
    for (const auto& task : std::filesystem::directory_iterator(proc / "task")) {
      std::string name = contents(task.path() / "comm");
      // The kernel ends the name with a newline, which would break the table.
      name.erase(name.find_last_not_of('\n') + 1);
      const std::string status = contents(task.path() / "status");
      // Threads of the same name are added up in one entry.
      Count& sum = counts[name];
      sum.seconds += std::stod(contents(task.path() / "schedstat")) / 1e9;
      // The first name is also the tail of the second. It finds the right line because the kernel
      // writes the voluntary count first.
      sum.wakes += std::stol(field(status, "voluntary_ctxt_switches:")) +
                   std::stol(field(status, "nonvoluntary_ctxt_switches:"));
    }
    return counts;
  };
  const auto before = count();
  std::this_thread::sleep_for(10s);
  const auto after = count();
  std::cout << "idle for 10 s, per thread: wake-ups, CPU\n";
  for (const auto& [name, now] : after) {
    // A name that turned up during the wait is counted from zero.
    const Count then = before.contains(name) ? before.at(name) : Count{};
    std::cout << "  " << std::left << std::setw(16) << name << std::right << std::setw(6)
              << now.wakes - then.wakes << std::setw(10) << std::setprecision(3)
              << (now.seconds - then.seconds) * 10 << "% of a core\n";
  }
}

}  // namespace
}  // namespace quillora

int main(int count, char**) try {
  using namespace quillora;
  std::cout.precision(4);
  const ScratchFolder home;
  const bool quick = count > 1;
  start_up(home.path);
  for (double scale : {1.0, 2.0}) {
    // Declared before the player, which keeps a reference to it.
    Rows rows;
    Player player(home.path, scale, rows);
    player.play(quick);
    const std::string size = scale == 1 ? "1000 x 600" : "2000 x 1200";
    rows.print(size + ", milliseconds from the press");
    // Read while the player still holds the game, since its /proc entry goes with the process.
    std::cout << "peak memory over the whole play: " << megabytes(player.proc(), "VmHWM:")
              << " MB\n";
    if (scale == 1) idle(player.proc());
  }
} catch (const std::exception& error) {
  std::cerr << "quillora-window-bench: " << error.what() << '\n';
  return EXIT_FAILURE;
}
