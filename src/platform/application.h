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

  // Handlers run in the order of registration, for as long as the result is held.
  [[nodiscard]] Registration listen(Handlers handlers);
  void exit() { exited_ = true; }

  void activate() const;
  void deactivate() const;
  void key_down(Key key) const;
  bool exited() const { return exited_; }

 private:
  void send(auto handler, auto... arguments) const;

  std::vector<std::weak_ptr<const Handlers>> listeners_;
  bool exited_ = false;
};

}  // namespace quillora
