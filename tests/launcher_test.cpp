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
  const Snapshot opening = snapshot(game);
  game.play("start main_buttons.shuffle main_buttons.lips main_buttons.plus main_buttons.ok a5");
  EXPECT_EQ(snapshot(game), opening);
}

TEST(Launcher, RequestsAnAdvertEvery70SecondsWithThePlaceholderInTheBackground) {
  HeadlessGame game;
  EXPECT_EQ(game.adverts.identifier, "1");
  game.timer.advance_to(69'999ms);
  EXPECT_THAT(game.adverts.requests, IsEmpty());
  game.play("a2");
  game.timer.advance_to(70s);
  game.application.deactivate();
  game.timer.advance_to(210s);
  game.application.activate();
  game.timer.advance_to(280s);
  EXPECT_THAT(game.adverts.requests,
              ElementsAre(QUILLORA_AD_UNIT_ID, "1", "1", QUILLORA_AD_UNIT_ID));
}

TEST(Launcher, OnlyTheBackKeyExits) {
  HeadlessGame game;
  game.application.key_down(Key::other);
  EXPECT_FALSE(game.application.exited());
  game.application.key_down(Key::back);
  EXPECT_TRUE(game.application.exited());
}

}  // namespace
}  // namespace quillora
