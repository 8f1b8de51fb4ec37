/*
 * Passes each platform event to the handlers still registered, and the game's exit request back.
 * Only weak pointers are listed, so dropping a registration is enough to stop listening.
 */
#include "platform/application.h"

#include <utility>

namespace quillora {

Application::Registration Application::listen(Handlers handlers) {
  // Erasing during `send` would shift the places it counts by.
  if (sending_ == 0) {
    std::erase_if(listeners_, [](const auto& listener) { return listener.expired(); });
  }
  auto registration = std::make_shared<const Handlers>(std::move(handlers));
  listeners_.push_back(registration);
  return registration;
}

void Application::exit() {
  if (!std::exchange(exited_, true) && ending_) ending_();
}

void Application::send(auto handler, auto... arguments) {
  ++sending_;
  // By index, and only those there at the start: a handler may add to the list.
  for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
    // The lock keeps these handlers alive even if one drops its own registration.
    if (const Registration handlers = listeners_[i].lock()) (*handlers.*handler)(arguments...);
  }
  --sending_;
}

void Application::activate() { send(&Handlers::activate); }

void Application::deactivate() { send(&Handlers::deactivate); }

void Application::key_down(Key key) { send(&Handlers::key_down, key); }

}  // namespace quillora
