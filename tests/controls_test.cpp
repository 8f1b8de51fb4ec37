/*
 * Plays the game through its buttons and checks the state they leave: zoom, finished view, tabs,
 * volume and reset. Each test starts with a fresh game, and several compare snapshots of the
 * layers taken before and after a round of taps.
 */
#include "support.h"

namespace quillora {
namespace {

struct Controls : testing::Test, HeadlessGame {};

TEST_F(Controls, ZoomWalksSixStepsAndStopsAtTheEnds) {
  play("start");
  // Five taps lead from 1 to 3, and the sixth must change nothing.
  for (double expected : {1.3, 1.6, 2.0, 2.5, 3.0, 3.0}) {
    play("main_buttons.plus");
    EXPECT_EQ(layer("body").scale, expected);
  }
  for (double expected : {2.5, 2.0, 1.6, 1.3, 1.0, 1.0}) {
    play("main_buttons.minus");
    EXPECT_EQ(layer("body").scale, expected);
  }
}

TEST_F(Controls, OkCentresTheDollAndBackRestoresEverything) {
  play("start main_buttons.lips main_buttons.plus");
  // Taken with the lips tab open and the zoom at 1.3, so going back must bring both back.
  const Snapshot dressing = snapshot(*this);
  EXPECT_EQ(screen().x + layer("body").x, 240);

  play("main_buttons.ok");
  // The middle of the photo, which is 900 wide.
  EXPECT_EQ(screen().x + layer("body").x, 450);
  EXPECT_FALSE(layer("brd").visible);
  for_each_named(layer("main_buttons"), [](const std::string& name, const Layer& button) {
    EXPECT_EQ(button.visible, name == "for_back" || name == "photo") << name;
  });

  play("main_buttons.photo main_buttons.for_back");
  EXPECT_EQ(snapshot(*this), dressing);
}

TEST_F(Controls, EachTabShowsItsOwnButtonsAndEveryButtonHasOneTab) {
  // Each row gives a tab, one button it must show and the number it shows. hair_1 comes last
  // because the board opens on it, and the final snapshot must equal the first.
  const struct {
    std::string tab, member;
    int count;
  } groups[]{
      {"hair_2", "hair_2_del", 44}, {"eye_1", "eye_1_color_44", 42}, {"eye_2", "eye_2_ok", 44},
      {"lips", "lips_5", 47},       {"dress_1", "dress_1_6", 38},    {"dress_2", "dress_2_6", 38},
      {"dress_3", "dress_3_6", 38}, {"shoes", "shoes_6", 38},        {"socks", "socks_4", 36},
      {"accs", "accs_6", 38},       {"skins", "skin_color_1", 42},   {"backs", "backs_4", 36},
      {"hair_1", "hair_12", 44},
  };
  play("start");
  const Snapshot opening = snapshot(*this);
  std::set<std::string> seen;
  for (const auto& group : groups) {
    play("main_buttons." + group.tab);
    int count = 0;
    for_each_named(layer("brd"), [&](const std::string& name, const Layer& button) {
      // A button already seen under an earlier tab adds 1000, so a single repeat spoils the count
      // beyond doubt.
      if (button.visible) count += seen.insert(name).second ? 1 : 1000;
    });
    EXPECT_EQ(count, group.count) << group.tab;
    EXPECT_TRUE(layer("brd." + group.member).visible) << group.tab;
  }
  // The sum of the counts above.
  EXPECT_EQ(seen.size(), 525u);
  EXPECT_EQ(snapshot(*this), opening) << "the board opens on the hair tab";
}

TEST_F(Controls, VolumeFollowsTheMusicButtonsAndTheBackground) {
  application.deactivate();
  EXPECT_EQ(audio.volume, 0);
  application.activate();
  EXPECT_EQ(audio.volume, 1);

  play("a1 music_on");
  EXPECT_EQ(audio.volume, 0);
  // Coming back from the background must not undo a mute chosen by hand.
  application.deactivate();
  application.activate();
  EXPECT_EQ(audio.volume, 0);
  play("music_stop");
  EXPECT_EQ(audio.volume, 1);
}

TEST_F(Controls, MuteCarriesOverToTheNextDollAndSurvivesAPhoto) {
  play("music_on a3 start main_buttons.ok main_buttons.photo");
  application.activate();
  EXPECT_EQ(audio.volume, 0);
  EXPECT_FALSE(layer("music_on").visible);
  play("music_stop a4");
  EXPECT_EQ(audio.volume, 1);
  EXPECT_TRUE(layer("music_on").visible);
}

TEST_F(Controls, ResetStripsHerAndRestoresHerFaceButKeepsTheRest) {
  play("a7 start main_buttons.skins brd.skin_color_3 main_buttons.hair_2 brd.hair_2_del");
  play("main_buttons.backs brd.backs_1 brd.backs_color_9 main_buttons.plus");
  // One draw for the table and 23 for its rows. With 0.9 the choice between two gives index 1, the
  // one-piece, and six items give index 5, hence dress_6.
  random.queue.assign(24, 0.9);
  play("main_buttons.shuffle");

  // Backdrop and zoom were changed as well but are absent here, as the reset keeps them.
  EXPECT_EQ(changed_by(*this, "main_buttons.del"),
            "body.accs_6 body.bang body.bang.hair_1 body.bang.hair_6 body.bang_hl body.body "
            "body.dress_3.dress_6 body.eyebrows body.eyes.eye01 body.eyes.eye02 "
            "body.eyes.eyeshadow01 body.eyes.eyeshadow02 body.hair body.hair.hair_1 "
            "body.hair.hair_6 body.hair_hl body.head body.lips body.pant body.shoes.shoes_6 "
            "body.socks.socks_4 body.teeth");
  EXPECT_EQ(layer("body.bang").tint, (Tint{30, 0, -15}));
  EXPECT_EQ(layer("body.hair_hl").frame, 1);
  EXPECT_FALSE(layer("body.hair_hl").visible);
  // A second reset finds nothing left to change.
  EXPECT_EQ(changed_by(*this, "main_buttons.del"), "");
}

}  // namespace
}  // namespace quillora
