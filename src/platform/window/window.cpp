#include "platform/window/window.h"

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

Timer::Time clock_time() { return Timer::Time(SDL_GetTicks64()); }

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
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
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
  set_icon(window_.get(), artwork_.picture("art/shared/interface/icon.svg"));
  timer_.advance_to(clock_time());
}

void Window::run() {
  present();
  while (!application_.exited()) step();
}

void Window::step() {
  if (!SDL_PollEvent(nullptr)) stage_.draw_ahead();
  SDL_Event event;
  bool pending = SDL_WaitEventTimeout(&event, time_to_sleep());
  timer_.advance_to(clock_time());
  for (; pending && !application_.exited(); pending = SDL_PollEvent(&event)) handle(event);
  if (notice_ && clock_time() >= notice_ends_) {
    notice_.reset();
    stage_.set_overlay({});
  }
  present();
}

void Window::show(Notice notice) {
  notice_ends_ = clock_time() + (notice.saved ? 4s : 8s);
  stage_.set_overlay(notice.draw(artwork_, stage_.scale()));
  notice_ = std::move(notice);
}

void Window::handle(const SDL_Event& event) {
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
      SDL_Point points;  // larger than pixels on a dense screen
      SDL_GetWindowSize(window_.get(), &points.x, &points.y);
      return point(mouse, event.type == SDL_MOUSEBUTTONDOWN, (event.button.x + 0.5) / points.x,
                   (event.button.y + 0.5) / points.y);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      return point(event.tfinger.fingerId, event.type == SDL_FINGERDOWN, event.tfinger.x,
                   event.tfinger.y);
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
    case SDL_WINDOWEVENT_EXPOSED:
      exposed_ = true;
  }
}

void Window::point(Stage::Pointer pointer, bool down, double x, double y) {
  if (const SDL_Surface* surface = SDL_GetWindowSurface(window_.get())) fit(*surface);
  const int frame_x = static_cast<int>(std::floor(x * size_.x)) - origin_.x;
  const int frame_y = static_cast<int>(std::floor(y * size_.y)) - origin_.y;
  if (down) {
    stage_.press(pointer, frame_x, frame_y);
  } else {
    stage_.release(pointer, frame_x, frame_y);
  }
}

// The scale is a whole percentage, which keeps the edges of the backdrop and the rail on pixels.
void Window::fit(const SDL_Surface& surface) {
  if (surface.w == size_.x && surface.h == size_.y) return;
  size_ = {surface.w, surface.h};
  const int percent = std::min(100 * size_.x / display_width, 100 * size_.y / display_height);
  stage_.set_scale(std::max(percent, 1) / 100.0);
  origin_ = {(size_.x - stage_.frame().width) / 2, (size_.y - stage_.frame().height) / 2};
  if (notice_) stage_.set_overlay(notice_->draw(artwork_, stage_.scale()));
  exposed_ = true;
}

void Window::present() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface)
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  fit(*surface);

  PixelRect changed = stage_.update();
  if (exposed_) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x1c, 0x10, 0x22));
    changed = stage_.frame().bounds();
  }
  if (changed.empty()) return;

  const SDL_Rect from{changed.left, changed.top, changed.width(), changed.height()};
  SDL_Rect to{from.x + origin_.x, from.y + origin_.y, from.w, from.h};
  SDL_BlitSurface(surface_of(stage_.frame(), SDL_PIXELFORMAT_RGB888).get(), &from, surface, &to);
  if (std::exchange(exposed_, false)) to = {0, 0, surface->w, surface->h};
  SDL_UpdateWindowSurfaceRects(window_.get(), &to, 1);
}

int Window::time_to_sleep() const {
  const Timer::Time wake = notice_ ? std::min(timer_.next_due(), notice_ends_) : timer_.next_due();
  return static_cast<int>(std::clamp<Timer::Time>(wake - clock_time(), 0ms, 24h).count());
}

}  // namespace quillora
