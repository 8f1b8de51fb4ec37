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

INSTANTIATE_TEST_SUITE_P(AtBothSizes, Workers, testing::Values(1.0, 2.0));

}  // namespace
}  // namespace quillora
