#include "platform/application.h"

namespace quillora {

Application::Registration Application::listen(Handlers handlers) {
  std::erase_if(listeners_, [](const auto& listener) { return listener.expired(); });
  auto registration = std::make_shared<const Handlers>(std::move(handlers));
  listeners_.push_back(registration);
  return registration;
}

void Application::send(auto handler, auto... arguments) const {
  for (const auto& listener : listeners_) {
    if (const Registration handlers = listener.lock()) (*handlers.*handler)(arguments...);
  }
}

void Application::activate() const { send(&Handlers::activate); }

void Application::deactivate() const { send(&Handlers::deactivate); }

void Application::key_down(Key key) const { send(&Handlers::key_down, key); }

}  // namespace quillora
