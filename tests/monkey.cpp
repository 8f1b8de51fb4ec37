// quillora-monkey EVENTS SEED: plays at random, and checks after every event what must always hold.

#include <cstdlib>
#include <iostream>
#include <random>

#include "headless_game.h"
#include "scene/zoom_step.h"

namespace quillora {
namespace {

// Throws rather than aborts, so that main can catch the first broken rule and print it with the
// number of the event.
void require(bool holds, const char* what) {
  if (!holds) throw std::logic_error(what);
}

std::vector<int> shown(const std::vector<Layer*>& layers) {
  std::vector<int> numbers;
  // Numbers start at 1, so layers[0] is reported as 1 and the result can be compared directly with
  // a frame number.
  for (int n = 1; n <= std::ssize(layers); ++n) {
    if (layers[n - 1]->visible) numbers.push_back(n);
  }
  return numbers;
}

// Plays by alternating act() and check() from outside. Every random choice, those in check()
// included, comes from the one engine, so a seed repeats the same sequence of choices; adding or
// removing a draw anywhere changes all that follow it.
class Monkey : HeadlessGame {
 public:
  // Live, as in the window: frames show stand-ins while the workers draw.
  explicit Monkey(unsigned seed) : engine_(seed) {
    stage.go_live([] {});
  }

  void act() {
    while (random.queue.size() < 24) random.queue.push_back(below(1 << 20) / double(1 << 20));
    // The branches below share out 1000: 2 change the doll, 30 and 60 tap named buttons, 20 each
    // go to activity, waiting and permission, 50 to the second finger, and the remaining 798 tap
    // anywhere.
    const int choice = below(1000);
    if (choice < 2) {
      play(profiles[below(7)].button);
    } else if (choice < 32) {
      tap(pick(
          {"main_buttons.shuffle", "main_buttons.del", "main_buttons.ok", "main_buttons.photo"}));
    } else if (choice < 92) {
      tap(pick({"main_buttons.for_back", "main_buttons.minus", "music_on", "music_stop"}));
    } else if (choice < 112) {
      active_ = below(2);
      active_ ? application.activate() : application.deactivate();
    } else if (choice < 132) {
      wait(Timer::Time(below(100'000)));
    } else if (choice < 152) {
      answer_or_change_permission();
    } else if (choice < 202) {
      const Spot spot = anywhere();  // a second finger, which may stay down across anything
      below(2) ? stage.press(1, spot.x, spot.y) : stage.release(1, spot.x, spot.y);
    } else {
      tap_at(anywhere());
    }
    if (below(8) == 0) stage.update();
    if (below(16) == 0) stage.draw_ahead();  // the workers draw on while the monkey plays
  }

  void check() {
    const CharacterProfile& profile =
        *std::ranges::find(profiles, screen().name, &CharacterProfile::name);
    // Built anew for each check, because the last event may have replaced the screen.
    const Doll doll(screen(), profile);
    for (const WardrobeSlot* slot : {&doll.tops, &doll.bottoms, &doll.dress_3, &doll.shoes}) {
      // Layerable items may be worn with others and are not counted. With items 2 and 5 visible
      // and 5 layerable, the count is 1, which is allowed.
      const auto exclusive = [&](int item) { return !slot->layerable.contains(item); };
      require(std::ranges::count_if(shown(slot->items), exclusive) <= 1,
              "two items that exclude each other");
    }
    require(doll.pant.visible || doll.tops.any_worn() || doll.dress_3.any_worn(), "a bare chest");
    require(doll.pant_1.visible, "no shorts");
    // Demands two things at once: exactly one style is visible, and its number is the highlight's
    // frame, as in {3} == {3}.
    require(shown(doll.hair_styles) == std::vector{doll.hair_hl.frame},
            "back hair and highlight disagree");
    require(shown(doll.bang_styles) == std::vector{doll.bang_hl.frame},
            "front hair and highlight disagree");
    require(doll.lips.frame == doll.teeth.frame, "lips and teeth disagree");
    require(doll.body.tint == doll.head.tint, "two skin tones");
    require(shown(screen().numbered("backs.backs", 4)).size() == 1, "not one backdrop");

    const bool finished = layer("main_buttons.photo").visible;
    require(layer("body").x == (finished ? 0 : -210), "the doll has drifted");
    require(layer("brd").visible == !(finished || layer("start").visible),
            "the board is in the wrong view");
    require(std::ranges::count(zoom_steps, layer("body").scale) == 1, "not a zoom step");

    require(layer("music_on").visible != layer("music_stop").visible, "not one music button");
    // The bool compares as 1 or 0, so the volume must be 1 while music_on is visible and 0
    // otherwise. It is not checked while the application is inactive.
    require(!active_ || audio.volume == layer("music_on").visible,
            "the music button belies the volume");
    require(audio.playing == std::vector{profile.track}, "not her track");
    // At 150'000 ms the quotient is 2, for the requests at 70 s and 140 s. This holds only if no
    // due moment is jumped over, since a late request delays those after it.
    require(std::ssize(adverts.requests) == timer.now().count() / 70'000, "an advert is missing");

    if (below(200) == 0) {
      stage.update();
      stage.wait_for_workers();
      stage.update();
      require(stage.frame() == shot(), "the frame differs from one painted afresh");
    }
  }

  std::size_t photos() const { return files.names.size(); }

 private:
  // Gives 0 to limit - 1, so limit must be positive. A plain remainder, unlike the standard
  // distributions, gives the same numbers with every standard library.
  int below(int limit) { return static_cast<int>(engine_() % limit); }
  const char* pick(std::initializer_list<const char*> paths) {
    return paths.begin()[below(int(paths.size()))];
  }

  // Mostly off the rail, or no doll would stay long enough to be dressed.
  Spot anywhere() { return {below(below(50) ? 920 : 1040) - 20, below(640) - 20}; }

  void answer_or_change_permission() {
    if (files.waiting.empty()) {
      files.granted = below(2);
      files.requests_fail = below(4) == 0;
      return;
    }
    const std::size_t before = photos();
    const bool grant = below(2);
    files.answer(below(int(files.waiting.size())), grant);
    // The bool adds 1 for a granted answer and 0 for a refused one.
    require(photos() == before + grant, "an answer lost a photo or made one up");
  }

  std::mt19937 engine_;
  bool active_ = true;
};

}  // namespace
}  // namespace quillora

int main(int count, char** arguments) {
  // Declared outside the try block so that the handler can print it. It counts completed events
  // from 0, so "event 5" means that five passed; a wrong argument is reported as event 0.
  long event = 0;
  try {
    if (count != 3) throw std::invalid_argument("usage: quillora-monkey EVENTS SEED");
    quillora::Monkey monkey(std::stoul(arguments[2]));
    for (const long events = std::stol(arguments[1]); event < events; ++event) {
      monkey.act();
      monkey.check();
    }
    std::cout << event << " events, " << monkey.photos() << " photos, no fault\n";
  } catch (const std::exception& error) {
    std::cerr << "event " << event << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
