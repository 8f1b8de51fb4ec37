#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace quillora {

enum class Key { back, other };

// Carries the application's events from the platform to the game, and its exit back.
class Application {
 public:
  struct Handlers {
    std::function<void()> activate;
    std::function<void()> deactivate;
    std::function<void(Key)> key_down;
  };
  using Registration = std::shared_ptr<const Handlers>;

  // Handlers run in the order of registration, for as long as the result is held. A handler may
  // listen or stop listening; one that starts during an event hears from the next.
  [[nodiscard]] Registration listen(Handlers handlers);

  // Several handlers may ask for the exit of one event: the first request ends the app, with
  // `ending` if the platform has set one, and the others change nothing.
  void exit();
  void on_exit(std::function<void()> ending) { ending_ = std::move(ending); }

  void activate();
  void deactivate();
  void key_down(Key key);
  bool exited() const { return exited_; }

 private:
  void send(auto handler, auto... arguments);

  std::vector<std::weak_ptr<const Handlers>> listeners_;
  int sending_ = 0;  // how deep inside `send`, where listeners must keep their places
  std::function<void()> ending_;
  bool exited_ = false;
};

}  // namespace quillora
