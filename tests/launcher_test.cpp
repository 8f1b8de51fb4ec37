/*
 * Drives a whole headless game by naming the layers to tap, then reads the outcome from the
 * current screen, the recorded audio and the recorded advert requests. Time is moved by hand
 * through advance_to, so a due moment can be probed one millisecond early. The last two tests
 * leave the game out and give Application and Timer callbacks that add and drop registrations,
 * their own included, while an event is still being delivered.
 */
#include "support.h"

namespace quillora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Launcher, StartsOnVannetWithHerMusic) {
  HeadlessGame game;
  EXPECT_EQ(game.screen().name, "Vannet");
  EXPECT_THAT(game.audio.playing, ElementsAre("vannet_music"));
  EXPECT_EQ(game.audio.loops, 1000);
}

// One game runs through all seven rows, so anything the previous doll left behind would fail the
// next row. A single child under main shows that the old screen went when the new one came.
TEST(Launcher, EachButtonOpensItsDollInHerOpeningState) {
  const struct {
    const char *button, *name, *track, *backdrop, *separates, *dress;
  } dolls[]{
      {"a1", "Brisel", "brisel_music", "1", "1", ""},
      {"a2", "Nerith", "nerith_music", "1", "1", ""},
      {"a3", "Tavrin", "tavrin_music", "3", "1", ""},
      {"a4", "Pellia", "pellia_music", "4", "1", ""},
      {"a5", "Vannet", "vannet_music", "4", "1", ""},
      {"a6", "Ysaline", "ysaline_music", "2", "", "4"},
      {"a7", "Galine", "galine_music", "3", "1", ""},
  };
  HeadlessGame game;
  for (const auto& doll : dolls) {
    SCOPED_TRACE(doll.name);
    game.play(doll.button);
    EXPECT_EQ(game.screen().name, doll.name);
    EXPECT_THAT(game.audio.playing, ElementsAre(doll.track));
    EXPECT_EQ(game.launcher.at("main").children.size(), 1u);
    for (const auto& [stem, numbers] :
         std::map<std::string, std::string>{{"backs.backs", doll.backdrop},
                                            {"body.tops.dress", doll.separates},
                                            {"body.bottoms.dress", doll.separates},
                                            {"body.dress_3.dress", doll.dress},
                                            {"body.hair.hair", "1"},
                                            {"body.bang.hair", "1"},
                                            {"body.shoes.shoes", "1"},
                                            {"body.socks.socks", ""},
                                            {"body.accs", "5"}}) {
      EXPECT_EQ(shown(game, stem), numbers) << stem;
    }
    for (const char* path : {"body.pant", "brd", "main_buttons", "music_stop"}) {
      EXPECT_FALSE(game.layer(path).visible) << path;
    }
    EXPECT_EQ(game.layer("body").scale, 3);
  }
}

TEST(Launcher, TheShownDollsButtonStartsHerAfresh) {
  HeadlessGame game;
  // Vannet is already on show when a5 is tapped at the end, so equality here means that her button
  // rebuilds her state even when no change of doll is needed.
  const Snapshot opening = snapshot(game);
  game.play("start main_buttons.shuffle main_buttons.lips main_buttons.plus main_buttons.ok a5");
  EXPECT_EQ(snapshot(game), opening);
}

TEST(Launcher, RequestsAnAdvertEvery70SecondsWithThePlaceholderInTheBackground) {
  HeadlessGame game;
  EXPECT_EQ(game.adverts.identifier, "1");
  game.timer.advance_to(69'999ms);
  EXPECT_THAT(game.adverts.requests, IsEmpty());
  // Changing dolls a millisecond before the request is due must not restart the 70 seconds.
  game.play("a2");
  game.timer.advance_to(70s);
  game.application.deactivate();
  // At 140 s and 210 s the application is inactive, so both requests carry the placeholder "1".
  // The real unit returns at 280 s, after activate().
  game.timer.advance_to(140s);
  game.timer.advance_to(210s);
  game.application.activate();
  game.timer.advance_to(280s);
  EXPECT_THAT(game.adverts.requests,
              ElementsAre(QUILLORA_AD_UNIT_ID, "1", "1", QUILLORA_AD_UNIT_ID));
}

TEST(Launcher, AfterAStallRequestsOneAdvertAndThenOneEvery70Seconds) {
  HeadlessGame game;
  game.timer.advance_to(70'001ms);
  // The moments 140 s and 210 s both fall into this gap, yet one request is made for them. The
  // next period counts from the late run: 220 + 70 = 290 s, so 289'999 ms is still too early.
  game.timer.advance_to(220s);  // stopped for 150 s
  EXPECT_EQ(game.adverts.requests.size(), 2u);
  game.timer.advance_to(289'999ms);
  EXPECT_EQ(game.adverts.requests.size(), 2u);
  game.timer.advance_to(290s);
  EXPECT_EQ(game.adverts.requests.size(), 3u);
}

TEST(Launcher, TheBackKeyEndsTheAppOnceThoughLauncherAndScreenBothAsk) {
  HeadlessGame game;
  int endings = 0;
  game.application.on_exit([&] { ++endings; });
  game.application.key_down(Key::other);
  EXPECT_FALSE(game.application.exited());
  game.application.key_down(Key::back);
  game.application.key_down(Key::back);
  EXPECT_TRUE(game.application.exited());
  EXPECT_EQ(endings, 1);
}

// Each adds its letter to the log on every event.
Application::Handlers logging(std::string& log, char letter) {
  // The order is activate, deactivate, key. The log is held by reference and must outlive the
  // handlers, while the letter is copied.
  return {[&log, letter] { log += letter; }, [&log, letter] { log += letter; },
          [&log, letter](Key) { log += letter; }};
}

TEST(Application, HandlersMayListenAndStopListeningDuringAnEvent) {
  Application application;
  std::string log;
  std::vector<Application::Registration> held(2);
  held[0] = application.listen({[&] {
                                  log += 'a';
                                  held[1].reset();  // b, which has not heard it yet
                                  // Enough to move the list in memory.
                                  for (int i = 0; i < 20; ++i)
                                    held.push_back(application.listen(logging(log, 'n')));
                                },
                                [&] { held.clear(); }, [](Key) {}});
  held[1] = application.listen(logging(log, 'b'));

  application.activate();
  EXPECT_EQ(log, "a") << "b had gone, and those that it added hear the next event";
  log.clear();
  application.key_down(Key::other);
  // The first listener's key handler does nothing, so the twenty letters come from the listeners
  // it added during activate().
  EXPECT_EQ(log, std::string(20, 'n'));
  log.clear();
  application.deactivate();  // drops everyone, a itself first
  application.key_down(Key::other);
  EXPECT_EQ(log, "");
}

TEST(Timer, CallbacksMayRegisterAndDropCallbacksWhileItRuns) {
  Timer timer;
  std::string log;
  std::vector<Timer::Registration> held(1);
  held[0] = timer.repeat(10ms, [&] {
    log += 'a';
    // The loop below still reads the references captured by this callback, so the timer must keep
    // the callable alive until it returns, even though its registration is gone.
    held[0].reset();  // itself
    for (int i = 0; i < 20; ++i) held.push_back(timer.repeat(10ms, [&] { log += 'n'; }));
  });

  timer.advance_to(10ms);
  EXPECT_EQ(log, "a");
  // Callbacks added during the run at 10 ms count from that moment, 10 + 10 = 20 ms, and do not
  // join the run in progress.
  EXPECT_EQ(timer.next_due(), 20ms);
  log.clear();
  timer.advance_to(20ms);
  EXPECT_EQ(log, std::string(20, 'n'));
  held.clear();
  timer.advance_to(40ms);
  EXPECT_EQ(log, std::string(20, 'n')) << "no callback outlives its registration";
  EXPECT_EQ(timer.next_due(), Timer::Time::max());
}

}  // namespace
}  // namespace quillora
