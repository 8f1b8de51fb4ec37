#include "platform/window/window.h"

#include <malloc.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace quillora {
namespace {

using namespace std::chrono_literals;
using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr Stage::Pointer mouse = std::numeric_limits<Stage::Pointer>::min();
constexpr int icon_size = 128;
// While the window is being dragged to a new size, the old frame is stretched to fit.
constexpr auto resize_rest = 100ms;
// A press that waits longer for its turn is let go: in a storm of taps that come faster than the
// game can answer them, it keeps up with the latest instead of answering each one ever later.
constexpr auto patience = 500ms;

bool is_set(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

Timer::Time clock_time() { return Timer::Time(SDL_GetTicks64()); }

// An event's time is when it joined SDL's queue, which the loop tops up at every event, so it is a
// backlog that makes a press stale, not a moment when the whole game was busy.
bool is_stale_press(const SDL_Event& event) {
  if (event.type != SDL_MOUSEBUTTONDOWN && event.type != SDL_FINGERDOWN) return false;
  // Event times are the low 32 bits of the clock, and this difference stays right as they wrap.
  const Uint32 waited = static_cast<Uint32>(SDL_GetTicks64()) - event.common.timestamp;
  return waited > patience.count();
}

bool operator==(SDL_Point a, SDL_Point b) { return a.x == b.x && a.y == b.y; }

// A dense screen has more pixels than points, in the same ratio at any size.
SDL_Point in_pixels(SDL_Window* window, SDL_Point points) {
  SDL_Point now{}, pixels{};
  SDL_GetWindowSize(window, &now.x, &now.y);
  SDL_GetWindowSizeInPixels(window, &pixels.x, &pixels.y);
  if (now.x <= 0 || now.y <= 0) return points;
  return {points.x * pixels.x / now.x, points.y * pixels.y / now.y};
}

// A whole percentage, which keeps the edges of the backdrop and the rail on pixels.
double scale_for(SDL_Point pixels) {
  const int percent = std::min(100 * pixels.x / display_width, 100 * pixels.y / display_height);
  return std::max(percent, 1) / 100.0;
}

// Borrows the pixels, which SDL only reads.
Surface surface_of(const Bitmap& bitmap, Uint32 format) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()),
                                                    bitmap.width, bitmap.height, 32,
                                                    bitmap.width * 4, format));
}

void set_icon(SDL_Window* window, const Picture& icon) {
  const double scale = icon_size / icon.page.width;
  const Bitmap bitmap = Rasteriser().draw(
      {&icon, scale, -icon.page.x * scale, -icon.page.y * scale, {0, 0, icon_size, icon_size}});
  SDL_SetWindowIcon(window, surface_of(bitmap, SDL_PIXELFORMAT_ARGB8888).get());
}

}  // namespace

Window::Video::Video() {
  // Left to choose, SDL would fall back on a window that nobody can see.
  if (!is_set("SDL_VIDEODRIVER")) {
    const bool wayland = is_set("WAYLAND_DISPLAY") && is_set("XDG_RUNTIME_DIR");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11",
                            SDL_HINT_OVERRIDE);
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("no display to open a window on (") + SDL_GetError() +
                             ')');
  }
  // Frames are painted in memory, and X11 takes them as they are without loading OpenGL.
  if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(SvgArtwork& artwork, Stage& stage, Application& application, Timer& timer)
    : artwork_(artwork),
      stage_(stage),
      application_(application),
      timer_(timer),
      window_(SDL_CreateWindow("Quillora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               display_width, display_height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  set_icon(window_.get(), artwork_.picture("art/common/interface/icon.svg"));
  timer_.advance_to(clock_time());
  // Called on a worker. One event wakes the loop however many rasters are ready by then.
  stage_.go_live([this] {
    if (drawn_pending_.exchange(true)) return;
    SDL_Event event{};
    event.type = drawn_;
    SDL_PushEvent(&event);
  });
}

Window::~Window() { stage_.go_live({}); }

void Window::run() {
  while (!application_.exited()) step();
}

void Window::step() {
  present();
  if (rescale_at_ == never && !SDL_PollEvent(nullptr)) stage_.draw_ahead();
  SDL_Event event;
  bool pending = SDL_WaitEventTimeout(&event, time_to_sleep());
  timer_.advance_to(clock_time());
  for (; pending && !application_.exited(); pending = SDL_PollEvent(&event)) handle(event);
  if (clock_time() >= notice_ends_) {
    notice_ends_ = never;
    notice_.reset();
    stage_.set_overlay({});
  }
}

void Window::show(Notice notice) {
  notice_ends_ = clock_time() + (notice.saved ? 4s : 8s);
  stage_.set_overlay(notice.draw(artwork_, stage_.scale()));
  notice_ = std::move(notice);
}

void Window::post(std::function<void()> work) {
  {
    const std::scoped_lock lock(posted_mutex_);
    posted_.push_back(std::move(work));
  }
  SDL_Event wake{};
  wake.type = posted_event_;
  SDL_PushEvent(&wake);
}

void Window::run_posted() {
  std::vector<std::function<void()>> work;
  {
    const std::scoped_lock lock(posted_mutex_);
    work.swap(posted_);
  }
  for (const auto& job : work) job();
}

void Window::handle(const SDL_Event& event) {
  if (event.type == posted_event_) return run_posted();
  if (event.type == drawn_) drawn_pending_ = false;  // and the next frame shows what is ready
  if (is_stale_press(event)) return;
  switch (event.type) {
    case SDL_QUIT:
      return application_.exit();
    case SDL_APP_WILLENTERBACKGROUND:
      return application_.deactivate();
    case SDL_APP_DIDENTERFOREGROUND:
      return application_.activate();
    case SDL_WINDOWEVENT:
      return handle(event.window);
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      return application_.key_down(key == SDLK_ESCAPE || key == SDLK_AC_BACK ? Key::back
                                                                             : Key::other);
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
      return point(
          mouse, event.type == SDL_MOUSEBUTTONDOWN,
          {static_cast<float>(event.button.x) + 0.5F, static_cast<float>(event.button.y) + 0.5F});
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      // A touch runs from 0 to 1 across the window.
      return point(event.tfinger.fingerId, event.type == SDL_FINGERDOWN,
                   {event.tfinger.x * static_cast<float>(fit_.points.x),
                    event.tfinger.y * static_cast<float>(fit_.points.y)});
  }
}

void Window::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      return application_.deactivate();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return application_.activate();
    case SDL_WINDOWEVENT_RESTORED:
      // A window that comes back behind another stays inactive until it has the focus.
      if (SDL_GetKeyboardFocus() == window_.get()) application_.activate();
      return;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      fit({event.data1, event.data2}, in_pixels(window_.get(), {event.data1, event.data2}));
      [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
      exposed_ = true;
  }
}

void Window::point(Stage::Pointer pointer, bool down, SDL_FPoint at) {
  const Bitmap& frame = stage_.frame();
  const SDL_Rect& place = fit_.place;
  const auto x = static_cast<int>(
      std::floor((at.x * fit_.pixels.x / fit_.points.x - place.x) * frame.width / place.w));
  const auto y = static_cast<int>(
      std::floor((at.y * fit_.pixels.y / fit_.points.y - place.y) * frame.height / place.h));
  if (!down) {
    if (dismissing_.erase(pointer) == 0) stage_.release(pointer, x, y);
    return;
  }
  if (notice_) notice_ends_ = clock_time();  // out of the way of the player's next move
  if (on_notice(x, y)) {
    dismissing_.insert(pointer);
  } else {
    stage_.press(pointer, x, y);
  }
}

bool Window::on_notice(int x, int y) const {
  const std::optional<Sprite>& plate = stage_.overlay();
  return notice_ && plate && plate->covers(x, y);
}

void Window::fit(SDL_Point points, SDL_Point pixels) {
  if (points == fit_.points && pixels == fit_.pixels) return;
  const bool first = fit_.points == SDL_Point{};
  rescale_at_ = clock_time() + (first ? 0ms : resize_rest);
  const PixelRect display = display_at(scale_for(pixels));
  fit_ = {points,
          pixels,
          {(pixels.x - display.width()) / 2, (pixels.y - display.height()) / 2, display.width(),
           display.height()}};
  exposed_ = true;
}

void Window::rescale() {
  if (clock_time() < rescale_at_) return;
  rescale_at_ = never;
  const double scale = scale_for(fit_.pixels);
  stage_.set_scale(scale);
  if (notice_) stage_.set_overlay(notice_->draw(artwork_, scale));
  malloc_trim(0);  // a large window's rasters would otherwise stay with the process
}

void Window::present() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface)
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  SDL_Point points{};
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  fit(points, {surface->w, surface->h});
  rescale();

  const PixelRect changed = stage_.update();
  if (changed.empty() && !exposed_) return;
  const Surface frame = surface_of(stage_.frame(), SDL_PIXELFORMAT_RGB888);
  if (std::exchange(exposed_, false) || frame->w != fit_.place.w) {
    SDL_Rect to = fit_.place;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x1c, 0x10, 0x22));
    SDL_BlitScaled(frame.get(), nullptr, surface, &to);
    SDL_UpdateWindowSurface(window_.get());
  } else {
    const SDL_Rect from{changed.left, changed.top, changed.width(), changed.height()};
    SDL_Rect to{from.x + fit_.place.x, from.y + fit_.place.y, from.w, from.h};
    SDL_BlitSurface(frame.get(), &from, surface, &to);
    SDL_UpdateWindowSurfaceRects(window_.get(), &to, 1);
  }
}

int Window::time_to_sleep() const {
  const Timer::Time wake = std::min({timer_.next_due(), notice_ends_, rescale_at_});
  return static_cast<int>(std::clamp<Timer::Time>(wake - clock_time(), 0ms, 24h).count());
}

}  // namespace quillora
