#include <atomic>

#include "platform/words.h"
#include "support.h"

namespace quillora {
namespace {

// A live stage paints stand-ins while its workers draw, and is told after each tap what may come
// next; once they are done it must show the very frame that one thread paints.
struct Workers : testing::TestWithParam<double> {
  Workers() {
    live.stage.go_live([this] { ++wakes; });
    live.stage.set_scale(GetParam());
    alone.stage.set_scale(GetParam());
  }

  // Faster than the workers: the live stage never waits for them between taps.
  void play(std::string_view paths) {
    for (std::string_view path : words(paths)) {
      const Spot spot = alone.tap(path).value();
      live.tap_at(spot);
      live.stage.update();
      live.stage.draw_ahead();
    }
  }

  bool shows_what_one_thread_paints() {
    live.stage.update();
    live.stage.wait_for_workers();
    live.stage.update();
    alone.stage.update();
    return live.stage.frame() == alone.stage.frame();
  }

  HeadlessGame live;
  HeadlessGame alone{asset, 0};
  std::atomic<int> wakes = 0;
};

TEST_P(Workers, EndOnTheFrameThatOneThreadPaints) {
  ASSERT_TRUE(shows_what_one_thread_paints()) << "the start screen";
  for (const char* taps : {
           "start main_buttons.plus main_buttons.plus main_buttons.dress_1 brd.dress_1_3",
           "main_buttons.hair_1 brd.hair_4 brd.hair_9 main_buttons.minus brd.hair_1_color_7",
           "main_buttons.lips brd.lips_3 main_buttons.backs brd.backs_2 main_buttons.ok",
           "main_buttons.photo main_buttons.for_back a2 start main_buttons.plus a6",
           "start main_buttons.plus main_buttons.plus main_buttons.plus main_buttons.plus "
           "main_buttons.plus main_buttons.minus main_buttons.minus",
       }) {
    play(taps);
    EXPECT_TRUE(shows_what_one_thread_paints()) << taps;
  }
  EXPECT_GT(wakes, 0) << "the workers told when something was ready";
}

// Once the finished view shows, the photo is encoded ahead, leaving out the buttons around her.
// It must be the very photo that one thread takes, and never an older one once her look changed.
TEST_P(Workers, TakeThePhotoThatOneThreadTakes) {
  play("start main_buttons.dress_1 brd.dress_1_2 main_buttons.ok");
  for (int turn = 0; turn < 4; ++turn) {  // its rasters, then the photo itself
    live.stage.wait_for_workers();
    live.stage.draw_ahead();
  }
  live.stage.wait_for_workers();
  play("main_buttons.photo");
  ASSERT_FALSE(alone.files.latest.empty());
  EXPECT_TRUE(live.files.latest == alone.files.latest) << "as she was foreseen";

  for (std::string_view path : words("main_buttons.for_back brd.dress_1_5 main_buttons.ok")) {
    live.tap_at(alone.tap(path).value());
  }
  live.tap_at(alone.tap("main_buttons.photo").value());
  EXPECT_TRUE(live.files.latest == alone.files.latest) << "in a look that came since";
}

INSTANTIATE_TEST_SUITE_P(AtBothSizes, Workers, testing::Values(1.0, 2.0));

}  // namespace
}  // namespace quillora
