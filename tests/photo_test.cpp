/*
 * Takes photos from the finished view and compares the saved files with a picture of the bare
 * screen. Permission is the main variable: when it is withheld, a photo waits in files until the
 * test answers it, possibly long after its doll has left. The last test swaps in a camera that
 * yields no picture and calls the screen's methods directly.
 */
#include "support.h"

namespace quillora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Photo : testing::Test, HeadlessGame {
  Photo() { play("start main_buttons.ok"); }
};

TEST_F(Photo, HasTheSameSizeWhateverTheWindows) {
  stage.set_scale(1.37);
  EXPECT_EQ(changed_by(*this, "main_buttons.photo"), "");
  EXPECT_THAT(files.names, ElementsAre("Vannet.jpg"));
  EXPECT_TRUE(is_photo_of(files.latest, bare_screen(*this)));
  EXPECT_THAT(files.waiting, IsEmpty());
}

TEST_F(Photo, EachWaitsForItsOwnAnswerEvenAfterItsScreenIsGone) {
  files.granted = false;
  const Bitmap first = bare_screen(*this);
  play("main_buttons.photo body.tops.dress_1 main_buttons.photo a1 start main_buttons.ok");
  const Bitmap third = bare_screen(*this);
  play("main_buttons.photo a2");
  EXPECT_THAT(files.names, IsEmpty());

  // Three photos wait here: Vannet twice, then Brisel. They are answered from last to first, so
  // indexes 1 and 0 mean the same photos whether or not an answered one leaves the list.
  files.answer(2, true);
  EXPECT_TRUE(is_photo_of(files.latest, third));
  files.answer(1, false);
  files.answer(0, true);
  EXPECT_TRUE(is_photo_of(files.latest, first));
  EXPECT_THAT(files.names, ElementsAre("Brisel.jpg", "Vannet.jpg"));
}

TEST_F(Photo, AFailedRequestChangesNothingAndMayStillBeAnswered) {
  files.granted = false;
  files.requests_fail = true;
  EXPECT_EQ(changed_by(*this, "main_buttons.photo"), "");
  EXPECT_THAT(files.names, IsEmpty());
  files.answer(0, true);
  EXPECT_THAT(files.names, ElementsAre("Vannet.jpg"));
}

// Whatever goes wrong in the renderer or the encoder is told, and the photo gives nothing.
TEST_F(Photo, ThatCannotBeEncodedIsReportedAndNothing) {
  int reports = 0;
  stage.on_failed_photo([&] { ++reports; });
  // Only the last argument differs from the call that succeeds below: JPEG quality ends at 100, so
  // 101 is refused. The later success shows that a failure does not spoil the next photo.
  EXPECT_EQ(stage.take_jpeg(900, 600, 101), std::nullopt);
  EXPECT_EQ(reports, 1);
  EXPECT_NE(stage.take_jpeg(900, 600, 100), std::nullopt);
  EXPECT_EQ(reports, 1);
}

struct NoCamera : Camera {
  void get_ready(int, int, int, std::vector<const Layer*>) override {}
  std::optional<std::vector<std::uint8_t>> take_jpeg(int, int, int) override {
    return std::nullopt;
  }
};

// A game whose camera cannot take a picture.
struct BrokenCamera : testing::Test, HeadlessPlatform {
  BrokenCamera() {
    stage.show(game);
    screen().start_();
    screen().main_ok();
  }
  DressUpScreen& screen() const { return game.screen(); }

  // Must stay above game, whose initialiser uses it, because members are built in the order of
  // declaration.
  NoCamera camera;
  Quillora game{{artwork, application, audio, timer, camera, files, adverts, random}};
};

TEST_F(BrokenCamera, GivesTheButtonsBackAndSavesNothing) {
  const auto state = [&] {
    Snapshot layers;
    for_each_named(screen(), [&](const std::string& path, const Layer& layer) {
      layers[path] = {layer.visible, layer.tint, layer.frame, layer.scale, layer.x};
    });
    return layers;
  };
  for (const bool granted : {true, false}) {
    files.granted = granted;
    for (const bool muted : {false, true}) {
      // Muting swaps the visible music button, so the comparison also proves that a failed photo
      // brings back whichever button was showing, not a fixed one.
      if (muted) screen().music_on_();
      const Snapshot before = state();
      screen().photo();
      EXPECT_EQ(state(), before) << granted << muted;
      if (muted) screen().music_stop_();
    }
  }
  EXPECT_THAT(files.names, IsEmpty());
  // Holds for the rounds without permission too: no question is put when there is no picture to
  // save.
  EXPECT_THAT(files.waiting, IsEmpty());
}

}  // namespace
}  // namespace quillora
