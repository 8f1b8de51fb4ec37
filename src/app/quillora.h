#pragma once

#include <string>

#include "platform/platform.h"
#include "scene/character_profile.h"
#include "scene/dress_up_screen.h"
#include "scene/layer.h"

namespace quillora {

// The launcher: the root of the display, with the doll buttons and one doll's screen.
class Quillora : public Layer {
 public:
  explicit Quillora(const Platform& services);
  Quillora(Quillora&&) = delete;  // the bindings point at it

  DressUpScreen& screen() const { return *current; }
  // The screen that the doll's button would open now, placed as it would be, though not shown.
  std::unique_ptr<DressUpScreen> fresh_screen(const CharacterProfile& doll) const;

  void click_a(const CharacterProfile& doll);
  void Inter();  // requests an interstitial advert
  void handleActivate();
  void handleDeactivate();
  void handleKeys(Key key);

 private:
  void open(const CharacterProfile& doll);

  Platform platform;
  Layer& main = at("main");
  DressUpScreen* current = nullptr;  // owned by `main`
  const std::string ad1;             // our ad unit
  const std::string ad2 = "1";       // stands in for it in the background
  std::string ad = ad1;              // the one the next request carries
  Application::Registration registration;
  Timer::Registration advert_timer;
};

}  // namespace quillora
