/*
 * Starts the real executable as a child process and works it from outside, through X and signals.
 * The constructor forks and returns at once; the window is looked for when something first needs
 * it, and then remembered. Clicks go through xdotool, while closing and screenshots use one X
 * connection that all games here share. The process id is set to 0 once the exit status has been
 * collected, and the destructor kills a game that is still held.
 */
#include "running_game.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <span>
#include <thread>

#include "platform/words.h"

namespace quillora {
namespace {

using namespace std::chrono_literals;

// A window may be gone or resized by the time it is asked about, so errors are only failures.
Display* display() {
  static const Handle<Display, XCloseDisplay> connection(XOpenDisplay(nullptr));
  if (!connection) throw std::runtime_error("this needs an X display");
  // Xlib's own handler would end this process at the first error. The handler is process-wide, so
  // other connections get it too.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  return connection.get();
}

Atom atom(const char* name) { return XInternAtom(display(), name, False); }

bool belongs_to(Window window, pid_t process) {
  XWindowAttributes attributes;
  XTextProperty owner{};
  // The order matters: only a window that still exists and is on view is asked for its owner, and
  // a missing property also means no.
  if (!XGetWindowAttributes(display(), window, &attributes) || attributes.map_state != IsViewable ||
      !XGetTextProperty(display(), window, &owner, atom("_NET_WM_PID"))) {
    return false;
  }
  // Xlib hands over 32-bit properties as an array of longs, even where a long has 64 bits, and the
  // caller has to free it.
  const Handle<long, XFree> id(reinterpret_cast<long*>(owner.value));
  return *id == process;
}

// There is no window manager, so it is a child of the root.
Window window_of(pid_t process) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display(), DefaultRootWindow(display()), &root, &parent, &children, &count);
  const Handle<Window, XFree> owned(children);
  // If the query fails, the count stays 0 and the loop has nothing to visit.
  for (Window window : std::span(children, count)) {
    if (belongs_to(window, process)) return window;
  }
  return 0;
}

}  // namespace

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds interval) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  // The condition is tested before the clock, so one that already holds succeeds without a sleep.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(interval);
  }
  return true;
}

RunningGame::RunningGame(const std::filesystem::path& home, const Environment& changes)
    : process_(fork()) {
  // The parent is done here. The rest runs in the child, which must end in execl or _exit and not
  // return into the caller's code.
  if (process_ != 0) return;
  Environment environment = changes;
  // `insert` leaves keys that are already there alone, so the caller's changes win over these
  // defaults.
  environment.insert({{"HOME", home},
                      {"XDG_CONFIG_HOME", ""},
                      {"WAYLAND_DISPLAY", ""},
                      {"SDL_VIDEODRIVER", ""},
                      {"SDL_AUDIODRIVER", "disk"},
                      {"SDL_DISKAUDIOFILE", output_.path / "sound"}});
  for (const auto& [name, value] : environment) {
    value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
  }
  if (chdir("/") == 0 && std::freopen((output_.path / "errors").c_str(), "w", stderr))
    execl(GAME, GAME, nullptr);
  // Leaves without running destructors or exit handlers, which belong to the parent. `exit_code`
  // then gives 127.
  _exit(127);
}

RunningGame::~RunningGame() {
  // After `exit_code` the id is 0, and after a failed fork it is -1; kill would take either for a
  // whole group of processes.
  if (process_ > 0) {
    kill(process_, SIGKILL);
    // Waits for the end, so that the game is gone before the member `output_` removes its folder.
    waitpid(process_, nullptr, 0);
  }
}

void RunningGame::xdotool(const std::string& commands) {
  std::string line = "xdotool";
  // Only a word that is exactly W is replaced, not a W within a longer word.
  for (std::string_view word : words(commands)) {
    line += ' ' + (word == "W" ? std::to_string(window()) : std::string(word));
  }
  if (std::system(line.c_str()) != 0) throw std::runtime_error(line + " failed");
}

void RunningGame::click(Spot spot) {
  xdotool("mousemove --window W " + std::to_string(spot.x) + ' ' + std::to_string(spot.y) +
          " click --delay 0 1");
}

// As a window manager does it.
void RunningGame::close() {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window();
  event.xclient.message_type = atom("WM_PROTOCOLS");
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
  XSendEvent(display(), window(), False, NoEventMask, &event);
  // The event would otherwise sit in Xlib's buffer, as nothing here waits for an answer.
  XFlush(display());
}

void RunningGame::pause() { kill(process_, SIGSTOP); }

void RunningGame::resume() { kill(process_, SIGCONT); }

Bitmap RunningGame::screenshot(const PixelRect& area) {
  XImage* image = XGetImage(display(), window(), area.left, area.top, area.width(), area.height(),
                            AllPlanes, ZPixmap);
  // X refuses an area that reaches outside the window; the error handler swallows the error and
  // the image is null.
  if (!image) return {};
  Bitmap bitmap(area.width(), area.height());
  const auto* pixels = reinterpret_cast<const Pixel*>(image->data);
  // The top byte of a 24-bit pixel means nothing in X. Setting it makes the pixel opaque, so that
  // it can equal one from the game's renderer. The data is read straight through, which relies on
  // rows of 32-bit pixels without padding.
  for (Pixel& pixel : bitmap.pixels) pixel = *pixels++ | 0xff000000;
  XDestroyImage(image);
  return bitmap;
}

int RunningGame::exit_code() {
  int status = 0;
  if (!eventually([&] { return waitpid(process_, &status, WNOHANG) == process_; })) return -1;
  // The system may now give the id to another process, so the destructor must not signal it.
  process_ = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

unsigned long RunningGame::window() {
  // Stores what it finds, so later calls skip the search.
  const auto find = [&] { return (window_ = window_of(process_)) != 0; };
  if (!window_ && !eventually(find, 2ms))
    throw std::runtime_error("no window appeared: " + errors());
  return window_;
}

}  // namespace quillora
