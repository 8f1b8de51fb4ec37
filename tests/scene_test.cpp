/*
 * Builds layer trees from tiny artwork written in the code, shows them on a Stage, and checks
 * pixels, clicks and repainted areas. The tests change a layer's fields directly; the stage picks
 * the changes up at the next update() or tap. Later tests cover layers drawn at another depth than
 * their place in the tree, the exact length of a shuffle scheme, and the messages for damaged
 * artwork.
 */
#include "support.h"

namespace quillora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A ring under a half-transparent square, a button with nothing to see, and a layer of two frames.
std::string_view small_artwork(std::string_view file) {
  // The ring spans 0 to 100 with a hole from 30 to 70, the veil covers 0 to 20, the button 80 to
  // 130 by 0 to 50, and the frames start at x = 200. Any other file name gets the screen.
  if (file == "art/shapes.svg") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
      <path id="ring" fill="#fa0a28" fill-rule="evenodd" d="M0 0h100v100H0zM30 30h40v40H30z"/>
      <rect id="veil" width="20" height="20" fill="#282828" fill-opacity=".5"/></svg>)";
  }
  // The longer delimiter is needed because translate(80 0)" contains the pair that would end a
  // plain raw string.
  return R"svg(<svg>
    <g data-layer="slot"><use data-layer="item" href="shapes.svg#ring"/></g>
    <use href="shapes.svg#veil"/>
    <g data-layer="button" transform="translate(80 0)"><rect class="tap-area" width="50" height="50"/></g>
    <g data-layer="frames" transform="translate(200 0)">
      <use data-frame="1" href="shapes.svg#ring"/><use data-frame="2" href="shapes.svg#veil"/>
    </g></svg>)svg";
}

struct Scene : testing::Test {
  Scene() {
    stage.show(root);
    root.at("slot.item").on_click = [this] { clicks += "item "; };
    root.at("button").on_click = [this] { clicks += "button "; };
  }

  Tint at(int x, int y) {
    // Changes to the tree reach the frame only through an update, so one comes before every
    // reading.
    stage.update();
    return colour_of(stage.frame().row(y)[x]);
  }

  std::string drag(Spot from, Spot to) {
    clicks.clear();
    stage.press(0, from.x, from.y);
    stage.release(0, to.x, to.y);
    return clicks;
  }
  std::string tap(Spot spot) { return drag(spot, spot); }

  // The order matters: root is built from artwork, and stage, declared after root, is destroyed
  // before it.
  SvgArtwork artwork{small_artwork};
  Layer root = artwork.build("Test", "small", [](int) { return Tint{}; });
  Stage stage{small_artwork};
  std::string clicks;
};

TEST_F(Scene, TintAddsClampsAndReplacesTheLastOne) {
  EXPECT_EQ(at(50, 90), (Tint{250, 10, 40}));
  root.at("slot").tint = {100, -15, 60};
  // The ring is (250, 10, 40). Adding (100, -15, 60) gives (350, -5, 100), clamped to (255, 0,
  // 100).
  EXPECT_EQ(at(50, 90), (Tint{255, 0, 100}));
  EXPECT_EQ(at(50, 50), (Tint{255, 255, 255})) << "the hole stays empty";
  // Added to the original colour, not to the last result: 40 + 50 = 90, and red and green return
  // to 250 and 10.
  root.at("slot").tint = {0, 0, 50};
  EXPECT_EQ(at(50, 90), (Tint{250, 10, 90}));
}

TEST_F(Scene, TintKeepsOpacityAndFramesKeepTint) {
  // The veil is (40, 40, 40), so the sums 295, 140 and -60 are clamped to the colour below. Half
  // over white gives 197.5 and 127.5, hence the tolerance of 1.
  root.at("frames").tint = {255, 100, -100};
  root.at("frames").frame = 2;
  // (255, 140, 0) at half strength over white.
  EXPECT_LE(distance(at(210, 10), {255, 197, 127}), 1);
  EXPECT_EQ(at(290, 90), (Tint{255, 255, 255})) << "frame 1 is gone";
}

TEST_F(Scene, TopmostPictureTakesTheTapByItsShape) {
  EXPECT_EQ(tap({50, 90}), "item ");
  EXPECT_EQ(tap({50, 50}), "") << "the hole";
  // The veil has no handler, yet it takes the tap and does not pass it to the ring beneath. Only a
  // hidden layer or an empty part of a shape lets a tap through.
  EXPECT_EQ(tap({10, 10}), "") << "an unbound picture lies on top";
  EXPECT_EQ(tap({90, 10}), "button ");
  root.at("button").visible = false;
  EXPECT_EQ(tap({90, 10}), "item ");
  root.at("slot").visible = false;
  EXPECT_EQ(tap({90, 10}), "");
}

TEST_F(Scene, ScalesAboutTheOriginForDrawingAndTaps) {
  root.at("slot").scale = 3;
  root.at("slot").x = 400;
  stage.set_scale(2);
  // The ring is 100 * 3 = 300 wide and starts at 400, so it ends at 700, or pixel 1400 at window
  // scale 2. Its height ends at 300 * 2 = 600. Pixels 1399 and 599 are the last inside, for
  // drawing and taps alike.
  EXPECT_EQ(at(1399, 599), (Tint{250, 10, 40}));
  EXPECT_EQ(at(1400, 599), (Tint{255, 255, 255}));
  EXPECT_EQ(tap({1399, 599}), "item ");
  EXPECT_EQ(tap({1400, 599}), "");
}

TEST_F(Scene, ClickIsPressAndReleaseOverOneLayer) {
  EXPECT_EQ(drag({50, 90}, {10, 50}), "item ");
  EXPECT_EQ(drag({50, 90}, {90, 10}), "");
  EXPECT_EQ(drag({500, 500}, {90, 10}), "");
  stage.release(0, 90, 10);
  EXPECT_EQ(clicks, "") << "a release without a press";

  // Each finger keeps the layer it pressed, so the second can finish a click while the first is
  // still down. Clicks come in the order of release.
  stage.press(1, 50, 90);
  stage.press(2, 90, 10);
  stage.release(2, 90, 10);
  stage.release(1, 50, 90);
  EXPECT_EQ(clicks, "button item ") << "two fingers";
}

TEST_F(Scene, RepaintsOnlyWhatChanged) {
  EXPECT_EQ(stage.update(), display_at(1));
  EXPECT_TRUE(stage.update().empty());
  root.at("frames").tint = {1, 2, 3};
  EXPECT_EQ(stage.update(), (PixelRect{200, 0, 300, 100}));
}

// Trousers under a gown and a scarf drawn over it, yet under the top that follows; or, misplaced,
// with the scarf's place before it.
std::string layered_screen(bool misplaced) {
  // The shapes overlap by height: trousers 40 to 60, scarf 60 to 80, top 70 to 90, with the gown
  // behind from 0 to 100. Heights 50, 65 and 75 therefore show gown, scarf and top when the order
  // is right.
  const std::string place = R"(<g id="over-dresses"/>)";
  return "<svg>" + (misplaced ? place : "") + R"svg(
    <g data-layer="bottoms" data-tint="0 0 200">
      <use data-layer="trousers" href="cloth.svg#band"/>
      <use data-layer="scarf" href="cloth.svg#band" transform="translate(0 20)" data-drawn-at="over-dresses"/>
    </g>
    <g data-layer="dresses" data-tint="0 200 0"><use data-layer="gown" href="cloth.svg#gown"/></g>)svg" +
         (misplaced ? "" : place) + R"svg(
    <g data-layer="tops" data-tint="200 0 0">
      <use data-layer="top" href="cloth.svg#band" transform="translate(0 30)"/>
    </g></svg>)svg";
}

template <bool misplaced>
std::string_view layered_artwork(std::string_view file) {
  // Static because the returned view must outlive the call. Each value of the template argument
  // has its own copy, so the two screens do not mix.
  static const std::string screen = layered_screen(misplaced);
  if (file == "art/cloth.svg") {
    // The shapes have no fill and are therefore black, so a tint added to them is the very colour
    // seen.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
      <rect id="gown" width="100" height="100"/><rect id="band" y="40" width="100" height="20"/></svg>)";
  }
  return screen;
}

TEST(Depth, LayerDrawnFurtherUpKeepsItsVisibilityTintAndTap) {
  const auto read = layered_artwork<false>;
  SvgArtwork artwork{read};
  Layer root = artwork.build("Test", "layered", [](int) { return Tint{}; });
  Stage stage{read};
  stage.show(root);
  std::string clicks;
  for (const char* path : {"bottoms.trousers", "bottoms.scarf", "dresses.gown", "tops.top"}) {
    root.at(path).on_click = [&clicks, path] { clicks = path; };
  }
  const auto at = [&](int y) {
    stage.update();
    return colour_of(stage.frame().row(y)[50]);
  };
  const auto tap = [&](int y) {
    clicks.clear();
    stage.press(0, 50, y);
    stage.release(0, 50, y);
    return clicks;
  };
  const Tint gown{0, 200, 0}, scarf{0, 0, 200}, top{200, 0, 0};

  EXPECT_EQ(at(50), gown) << "the trousers stay under the gown";
  EXPECT_EQ(at(65), scarf) << "the scarf lies over it";
  EXPECT_EQ(at(75), top) << "and under the top";
  EXPECT_EQ(tap(50), "dresses.gown");
  EXPECT_EQ(tap(65), "bottoms.scarf");
  EXPECT_EQ(tap(75), "tops.top");

  root.at("bottoms").tint = {0, 0, 90};
  EXPECT_EQ(at(65), (Tint{0, 0, 90})) << "the category's tint";
  // The layer's own tint takes the place of its category's; adding the two would give (90, 0,
  // 180).
  root.at("bottoms.scarf").tint = {90, 0, 90};
  EXPECT_EQ(at(65), (Tint{90, 0, 90})) << "a swatch's tint on the scarf alone";

  root.at("bottoms.scarf").visible = false;
  EXPECT_EQ(at(65), gown);
  EXPECT_EQ(tap(65), "dresses.gown");
  root.at("bottoms.scarf").visible = true;
  root.at("bottoms").visible = false;
  EXPECT_EQ(at(65), gown) << "hidden with its category";
  root.at("bottoms").visible = true;
  EXPECT_EQ(at(65), (Tint{90, 0, 90}));

  const auto misplaced = layered_artwork<true>;
  EXPECT_THAT([&] { SvgArtwork(misplaced).build("Test", "layered", [](int) { return Tint{}; }); },
              ThrowsMessage<ArtworkError>(
                  HasSubstr("Test: bottoms.scarf is drawn at over-dresses, but no empty group")));
}

// Whether a scheme of as many slots as `slot` counts can be written.
template <std::size_t... slot>
constexpr bool scheme_builds(std::index_sequence<slot...>) {
  using S = DressUpScreen;
  // Repeats one slot for each index and asks whether the braces still compile. Too many slots
  // never fit, and too few must be refused rather than filled with defaults, which is why 22 and
  // 24 are tested around 23.
  return requires(S::ShuffleSlot one) { S::ShuffleScheme{{((void)slot, one)...}}; };
}
static_assert(scheme_builds(std::make_index_sequence<23>()));
static_assert(!scheme_builds(std::make_index_sequence<22>()), "a short scheme compiles");
static_assert(!scheme_builds(std::make_index_sequence<24>()), "a long scheme compiles");

TEST(BrokenArtwork, IsReportedWithTheDollAndThePath) {
  const struct {
    std::string file, from, to, report;
  } faults[]{
      {"vannet/screen", R"(data-layer="eye02")", "",
       "Vannet: the artwork has no layer body.eyes.eye02"},
      {"vannet/screen", R"(data-frame="6")", "",
       "Vannet: the artwork has no frame 6 of body.hair_hl"},
      {"vannet/screen", "face.svg#brows", "face.svg#bows",
       "Vannet: art/vannet/face.svg has nothing called bows"},
      {"vannet/screen", "lips/2.svg", "lips/9.svg", "Vannet: art/vannet/lips/9.svg is missing"},
      {"common/board", R"(data-buttons="skin_color")", R"(data-buttons="x")",
       "Vannet: the artwork has no layer brd.skin_color_1"},
  };
  for (const auto& fault : faults) {
    const std::string file = "art/" + fault.file + ".layers.svg";
    std::string text(asset(file));
    // Each text to replace must occur in the file: otherwise find gives npos and replace throws
    // out_of_range, not the expected error.
    text.replace(text.find(fault.from), fault.from.size(), fault.to);
    // Only the damaged file is replaced; the rest of the artwork is the real one, so the reported
    // fault is the one made here.
    const auto read = [&](std::string_view path) { return path == file ? text : asset(path); };
    EXPECT_THAT([&] { HeadlessGame game(read); },
                ThrowsMessage<ArtworkError>(HasSubstr(fault.report)));
  }
}

}  // namespace
}  // namespace quillora
