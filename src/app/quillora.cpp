/*
 * Builds the launcher from its drawing, binds the doll buttons and application events, and keeps
 * one doll's screen under `main`. The constructor and `click_a` both end in `open`, which starts
 * the track and swaps the screen. `fresh_screen` only builds one, so it can also be called ahead
 * of a click without changing what is shown.
 */
#include "app/quillora.h"

namespace quillora {
namespace {

constexpr std::chrono::seconds advert_period{70};
constexpr int music_loops = 1000;
// Counted from 0, so the fifth profile is the one shown at the start.
const CharacterProfile& first_doll = profiles[4];

}  // namespace

Quillora::Quillora(const Platform& services)
    : Layer(services.artwork.build("Quillora", "common/launcher", &DressUpScreen::swatch)),
      platform(services),
      ad1(QUILLORA_AD_UNIT_ID) {
  registration =
      platform.application.listen({[this] { handleActivate(); }, [this] { handleDeactivate(); },
                                   [this](Key key) { handleKeys(key); }});
  platform.adverts.initialise("1");
  advert_timer = platform.timer.repeat(advert_period, [this] { Inter(); });
  for (const CharacterProfile& doll : profiles) {
    at(doll.button).on_click = [this, &doll] { click_a(doll); };
  }
  open(first_doll);
}

void Quillora::click_a(const CharacterProfile& doll) {
  // `open` only starts a track, so the one before is stopped here.
  platform.audio.stop_all();
  open(doll);
}

void Quillora::open(const CharacterProfile& doll) {
  platform.audio.play(doll.track, music_loops);
  // Built while the old screen still lives, because `fresh_screen` asks `current` whether it is
  // muted.
  auto next = fresh_screen(doll);
  current = next.get();
  main.children.clear();
  main.add(std::move(next));
}

std::unique_ptr<DressUpScreen> Quillora::fresh_screen(const CharacterProfile& doll) const {
  // The volume outlasts a screen, so the next one has to open in the matching look.
  auto screen = std::make_unique<DressUpScreen>(doll, platform, current && current->muted());
  screen->x = 450;
  screen->y = 300;
  return screen;
}

void Quillora::Inter() { platform.adverts.load_interstitial(ad, true); }

void Quillora::handleActivate() { ad = ad1; }

void Quillora::handleDeactivate() { ad = ad2; }

void Quillora::handleKeys(Key key) {
  if (key == Key::back) platform.application.exit();
}

}  // namespace quillora
