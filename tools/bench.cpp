// quillora-bench: times each kind of tap, from the press to the finished frame, on all seven dolls.
// Every row's counters are milliseconds over all its taps; the argument is the display's scale.

#include <benchmark/benchmark.h>

#include <chrono>

#include "headless_game.h"
#include "shelves.h"

namespace quillora {
namespace {

// Collects the times of single actions in milliseconds and boils them down to the counters of one
// row.
class Samples {
 public:
  void time(auto action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    const std::chrono::duration<double, std::milli> taken =
        std::chrono::steady_clock::now() - start;
    times_.push_back(taken.count());
  }

  // Sorts the times in place and needs at least one.
  void report(benchmark::State& state) {
    std::ranges::sort(times_);
    // The index is rounded down: of 28 times, the median is at 27 * 50 / 100 = 13 and p99 at 26,
    // just before the worst.
    const auto percentile = [&](std::size_t p) { return times_[(times_.size() - 1) * p / 100]; };
    state.counters = {{"median", percentile(50)},
                      {"p99", percentile(99)},
                      {"worst", times_.back()},
                      {"taps", static_cast<double>(times_.size())}};
    // The library expects seconds here. With manual timing, the row's own time is therefore the
    // median tap, not the length of the whole scenario.
    state.SetIterationTime(percentile(50) / 1000);
  }

 private:
  std::vector<double> times_;
};

// A game that has just started, so nothing else has been parsed or drawn.
struct Player {
  explicit Player(double scale) {
    game.stage.set_scale(scale);
    // The first frame is drawn here, outside any timing.
    game.stage.update();
  }

  // Untimed without `samples`.
  void tap(const std::string& path, Samples* samples = nullptr) {
    // What the stage can prepare in a pause is finished before the clock starts, so the tap pays
    // only for what was not foreseen.
    if (pauses) {
      game.stage.draw_ahead();
      game.stage.wait_for_workers();
    }
    // Finding the spot is left out of the time, as a player's press already comes with one.
    const Spot spot = game.aim(path).value();
    const auto action = [&] {
      game.tap_at(spot);
      game.stage.update();
    };
    samples ? samples->time(action) : action();
  }

  void dress(const CharacterProfile& doll) {
    tap(doll.button);
    tap("start");
  }

  enum class Tabs { all, with_pictures, swatches_only };

  // Through every tab and item, and eight swatches of each colour family. Of the tabs, only those
  // of `timed` are timed.
  void browse(Samples* tabs, Samples* items, Samples* swatches, Tabs timed = Tabs::all) {
    for (const Shelf& shelf : shelves) {
      const bool pictures = shelf.count > 0;
      // Under swatches_only, a shelf with a count of 0 gives false == false and is timed, while
      // one with pictures is tapped untimed.
      const bool timed_tab = timed == Tabs::all || pictures == (timed == Tabs::with_pictures);
      tap(shelf.tab(), timed_tab ? tabs : nullptr);
      for (int n = shelf.count; n >= 1; --n) tap(shelf.item(n), items);
      // The swatches are 2, 6, 10 and so on up to 30.
      for (int n = 2; n <= 32; n += 4) tap(shelf.swatch(n), swatches);
    }
  }

  HeadlessGame game;
  bool pauses = true;  // between taps, long enough for the window to draw ahead
};

using Scenario = void (*)(Player&, const CharacterProfile&, Samples*);

void again(Player& player, const CharacterProfile& doll, Samples* tabs, Samples* items,
           Samples* swatches) {
  player.dress(doll);
  // An untimed round through everything comes first, so the second round measures taps on what has
  // been shown before.
  player.browse(nullptr, nullptr, nullptr);
  player.browse(tabs, items, swatches);
}

// The lambdas capture nothing, so they convert to the plain function pointer; {} in place of
// samples is a null pointer, which leaves those taps untimed.
constexpr std::pair<const char*, Scenario> scenarios[]{
    {"swatch", [](auto& player, auto& doll, auto* taps) { again(player, doll, {}, {}, taps); }},
    {"tab_again", [](auto& player, auto& doll, auto* taps) { again(player, doll, taps, {}, {}); }},
    {"item_again", [](auto& player, auto& doll, auto* taps) { again(player, doll, {}, taps, {}); }},
    {"tab_first_with_pictures",
     [](auto& player, auto& doll, auto* taps) {
       player.dress(doll);
       player.browse(taps, {}, {}, Player::Tabs::with_pictures);
     }},
    {"tab_first_swatches_only",
     [](auto& player, auto& doll, auto* taps) {
       player.dress(doll);
       player.browse(taps, {}, {}, Player::Tabs::swatches_only);
     }},
    {"item_first",
     [](auto& player, auto& doll, auto* taps) {
       player.dress(doll);
       player.browse({}, taps, {});
     }},
    {"shuffle_first",
     [](auto& player, auto& doll, auto* taps) {
       player.dress(doll);
       // Four shuffles on each of seven dolls make 28 samples.
       for (int n = 0; n < 4; ++n) player.tap("main_buttons.shuffle", taps);
     }},
    {"zoom_first",
     [](auto& player, auto& doll, auto* taps) {
       player.dress(doll);
       for (int n = 0; n < 5; ++n) player.tap("main_buttons.plus", taps);
     }},
    {"zoom_first_no_pause",
     [](auto& player, auto& doll, auto* taps) {
       // This has to come before dress(), or its taps would already give the stage time to draw
       // ahead.
       player.pauses = false;
       player.dress(doll);
       for (int n = 0; n < 5; ++n) player.tap("main_buttons.plus", taps);
     }},
    {"start_first",
     [](auto& player, auto& doll, auto* taps) {
       player.tap(doll.button);
       player.tap("start", taps);
     }},
    {"doll_first",
     [](auto& player, auto& doll, auto* taps) {
       // The doll that the game opens with is left out, because her screen has been drawn already.
       if (doll.name != player.game.screen().name) player.tap(doll.button, taps);
     }},
    {"photo",
     [](auto& player, auto& doll, auto* taps) {
       player.dress(doll);
       player.tap("main_buttons.ok");
       player.tap("main_buttons.photo", taps);
     }},
};

void on_every_doll(benchmark::State& state, Scenario scenario) {
  for (auto _ : state) {
    Samples samples;
    for (const CharacterProfile& doll : profiles) {
      // Each doll gets a new game, so "first" stays true for all of them, while the samples are
      // shared and reported as one row.
      Player player(static_cast<double>(state.range()));
      scenario(player, doll, &samples);
    }
    samples.report(state);
  }
}

// The machine's yardstick.
void frame_copy(benchmark::State& state) {
  const PixelRect size = display_at(static_cast<double>(state.range()));
  const Bitmap from(size.width(), size.height(), 0xff336699);
  Bitmap to = from;
  for (auto _ : state) {
    Samples samples;
    // Copies one finished frame to another over and over, which shows how fast the machine moves
    // that much memory.
    for (int n = 0; n < 500; ++n) {
      samples.time([&] {
        std::ranges::copy(from.pixels, to.pixels.begin());
        // This and the next call keep the compiler from dropping a copy whose result nobody reads.
        benchmark::DoNotOptimize(to.pixels.data());
        benchmark::ClobberMemory();
      });
    }
    samples.report(state);
  }
}

void at_both_sizes(benchmark::internal::Benchmark* row) {
  // The arguments are the two display scales. One iteration is enough, since it already holds all
  // the taps of a row; without the limit the library would choose how often to repeat it.
  row->Arg(1)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace quillora

int main(int count, char** arguments) {
  using namespace quillora;
  at_both_sizes(benchmark::RegisterBenchmark("frame_copy", frame_copy));
  for (const auto& [name, scenario] : scenarios) {
    // `scenario` is handed on as the second argument of on_every_doll().
    at_both_sizes(benchmark::RegisterBenchmark(name, on_every_doll, scenario));
  }
  benchmark::Initialize(&count, arguments);
  benchmark::RunSpecifiedBenchmarks();
}
