#include "running_game.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/words.h"

namespace quillora {
namespace {

using Connection = Handle<Display, XCloseDisplay>;

Connection connect() {
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  return Connection(XOpenDisplay(nullptr));
}

}  // namespace

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds interval) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(interval);
  }
  return true;
}

RunningGame::RunningGame(const std::filesystem::path& home, const Environment& changes)
    : process_(fork()) {
  if (process_ != 0) return;
  Environment environment = changes;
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
  _exit(127);
}

RunningGame::~RunningGame() {
  if (process_ > 0) {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }
}

void RunningGame::xdotool(const std::string& commands) {
  std::string line = "xdotool";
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
  const Connection display = connect();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window();
  event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] =
      static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
  XSendEvent(display.get(), window(), False, NoEventMask, &event);
}

Bitmap RunningGame::screenshot(const PixelRect& area) {
  const Connection display = connect();
  XImage* image = XGetImage(display.get(), window(), area.left, area.top, area.width(),
                            area.height(), AllPlanes, ZPixmap);
  if (!image) return {};
  Bitmap bitmap(area.width(), area.height());
  const auto* pixels = reinterpret_cast<const Pixel*>(image->data);
  for (Pixel& pixel : bitmap.pixels) pixel = *pixels++ | 0xff000000;
  XDestroyImage(image);
  return bitmap;
}

int RunningGame::exit_code() {
  int status = 0;
  if (!eventually([&] { return waitpid(process_, &status, WNOHANG) == process_; })) return -1;
  process_ = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

unsigned long RunningGame::window() {
  const std::string search = "xdotool search --all --onlyvisible --pid " +
                             std::to_string(process_) + " --name '^Quillora$'";
  const auto find = [&] {
    const Handle<FILE, pclose> found(popen(search.c_str(), "r"));
    return std::fscanf(found.get(), "%lu", &window_) == 1;
  };
  if (!window_ && !eventually(find)) throw std::runtime_error("no window appeared: " + errors());
  return window_;
}

}  // namespace quillora
