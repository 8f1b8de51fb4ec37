/*
 * Checks the artwork of each of the seven dolls: the size of buttons, what clothes cover and how
 * they are tapped off, colours, backdrops and the photo. The fixture opens a headless game on the
 * doll its parameter picks, and its helpers measure the stage's sprites pixel by pixel. Tests that
 * dress her call del_1 before each garment or pair, so that nothing left from the round before can
 * affect the result.
 */
#include "board/palette.h"
#include "shelves.h"
#include "support.h"

namespace quillora {
namespace {

// A garment as two paths: the board button that puts it on and the layer this shows.
struct Item {
  std::string button;
  std::string layer;
};

std::vector<Item> wardrobe_items() {
  std::vector<Item> items;
  for (const Shelf& shelf : shelves) {
    // A shelf without a worn path has no layer on the doll to examine.
    if (shelf.worn.empty()) continue;
    for (int n = 1; n <= shelf.count; ++n) items.push_back({shelf.item(n), shelf.worn_item(n)});
  }
  return items;
}

// The parameter is an index into profiles, and the constructor taps that doll's button before the
// test body runs.
struct EveryDoll : testing::TestWithParam<int>, HeadlessGame {
  EveryDoll() { play(profiles[GetParam()].button); }

  std::vector<Sprite> sprites_of(const std::string& path) {
    std::vector<Sprite> sprites = stage.sprites();
    // The set is built once, when the lambda is made, and erasing keeps the remaining sprites in
    // stage order.
    std::erase_if(sprites, [own = layers_in(layer(path))](auto& sprite) {
      return !own.contains(sprite.source);
    });
    return sprites;
  }

  // The pixels of one layer that no other layer of a list hides.
  int pixels_of(const std::string& path, const std::vector<Sprite>& cover = {}) {
    int count = 0;
    for (const Sprite& sprite : sprites_of(path)) {
      for (int y = sprite.bounds.top; y < sprite.bounds.bottom; ++y) {
        for (int x = sprite.bounds.left; x < sprite.bounds.right; ++x) {
          // With an empty cover nothing hides a pixel, so all of the layer's pixels count. Where
          // two sprites of the layer overlap, the pixel counts once for each.
          count += sprite.covers(x, y) && !topmost(cover, x, y);
        }
      }
    }
    return count;
  }

  // The backdrop alone, as the photo shows it.
  Bitmap backdrop() {
    Bitmap picture(900, 600);
    for (const Sprite& sprite : sprites_of("backs")) {
      // A sprite without a raster is a bare tap area and has nothing to draw.
      if (!sprite.raster) continue;
      sprite.raster->draw(picture, sprite.x, sprite.y, picture.bounds(), sprite.tint);
    }
    return picture;
  }

  // Looks at the tap areas, which are sprites with a clickable and no raster, and checks their
  // size, their corners and that they lie apart. The start button is exempt from these rules.
  void expect_roomy_buttons() {
    std::map<std::string, PixelRect> areas;
    const std::vector<Sprite> sprites = stage.sprites();
    for (const Sprite& sprite : sprites) {
      // The assertion also protects the next line, which reads clickable whenever there is no
      // raster. On failure it leaves this helper, not the test that called it.
      ASSERT_TRUE(sprite.raster || sprite.clickable) << "a tap area that does nothing";
      if (!sprite.raster && sprite.clickable->name != "start") {
        const std::string name = sprite.clickable->name;
        EXPECT_GE(std::min(sprite.bounds.width(), sprite.bounds.height()), 44) << name;
        // Bottom and right are exclusive, so an area from 10 to 54 is probed at 10 and 53.
        for (int y : {sprite.bounds.top, sprite.bounds.bottom - 1}) {
          for (int x : {sprite.bounds.left, sprite.bounds.right - 1}) {
            EXPECT_EQ(topmost(sprites, x, y)->clickable, sprite.clickable) << name << " is covered";
          }
        }
        // Comparing with the areas recorded so far checks each pair once.
        for (const auto& [other, area] : areas) {
          EXPECT_TRUE((area & sprite.bounds).empty()) << name << " overlaps " << other;
        }
        // The running number keeps keys apart when two buttons share a name; otherwise one would
        // overwrite the other and the final count would fall short.
        areas[name + '@' + std::to_string(areas.size())] = sprite.bounds;
      }
    }
    const std::set<const Layer*> doll = layers_in(layer("body"));
    std::set<const Layer*> buttons;
    for (const Sprite& sprite : sprites) {
      // Worn clothes can be clicked too, but they are no buttons.
      if (sprite.clickable && !doll.contains(sprite.clickable)) buttons.insert(sprite.clickable);
    }
    // The visible flag counts as 1, so start is subtracted only while it is shown.
    EXPECT_EQ(areas.size(), buttons.size() - layer("start").visible) << "a button has no tap area";
  }
};

TEST_P(EveryDoll, ShownButtonsAreRoomyAndApart) {
  expect_roomy_buttons();
  play("start");
  for (const Shelf& shelf : shelves) {
    play(shelf.tab());
    expect_roomy_buttons();
  }
  // Brings up the two buttons of the finished view and the other music button.
  play("main_buttons.ok music_on");
  expect_roomy_buttons();
}

TEST_P(EveryDoll, EveryItemWornAloneShowsAndCanBeTappedOffUnderAnyHair) {
  play("start");
  for (const Item& item : wardrobe_items()) {
    screen().del_1();
    // The stripped doll is the picture that the item must visibly change.
    const Bitmap bare = bare_screen(*this);
    layer(item.button).on_click();
    EXPECT_NE(bare_screen(*this), bare) << item.layer;
    for (int style = 1; style <= 6; ++style) {
      // Sets bang and hair to the same style: round 2 calls hair with 2 and 8.
      screen().hair(style);
      screen().hair(style + 6);
      // Puts the item back on after the tap of the round before; in the first round it is already
      // worn.
      layer(item.button).on_click();
      const std::optional<Spot> spot = tap(item.layer);
      EXPECT_TRUE(spot && spot->margin >= 2)
          << item.layer << " is hard to tap under hair " << style;
      EXPECT_FALSE(layer(item.layer).visible) << item.layer;
    }
  }
}

TEST_P(EveryDoll, TopsAndDressesCoverTheChestAndBottomsTheShorts) {
  play("start");
  for (const Item& item : wardrobe_items()) {
    if (!item.button.starts_with("brd.dress_")) continue;
    screen().del_1();
    layer(item.button).on_click();
    const bool is_top = item.layer.starts_with("body.tops");
    const bool is_bottom = item.layer.starts_with("body.bottoms");

    if (!is_bottom) {
      // Opaque cloth hides the skin's colour.
      const Bitmap before = bare_screen(*this);
      // Only body and head change tint, so a pixel that differs between the two shots shows skin.
      // The skin must have another tint beforehand, or the shots would match whatever the cloth
      // left bare.
      screen().skin_color(19);
      const Bitmap after = bare_screen(*this);
      int skin = 0;
      // The window covers rows 194 to 219 and columns 216 to 261, around x 240, where the doll
      // stands while she is dressed.
      for (int y = 42 + 152; y < 42 + 178; ++y) {
        for (int x = 240 - 24; x < 240 + 22; ++x) skin += before.row(y)[x] != after.row(y)[x];
      }
      EXPECT_EQ(skin, 0) << item.layer << " leaves the chest uncovered";

      // A bottom, or taking off a top over a dress, brings the camisole back beneath it.
      layer("body.pant").visible = true;
      // Counts the camisole's pixels that no sprite of the garment hides.
      EXPECT_EQ(pixels_of("body.pant", sprites_of(item.layer)), 0)
          << item.layer << " shows the camisole";
      layer("body.pant").visible = false;
    }
    const bool layerable =
        is_bottom && profiles[GetParam()].layerable_bottoms.contains(item.layer.back() - '0');
    // That leaves dresses and plain bottoms, which may let up to 12 pixels of the shorts through.
    if (!is_top && !layerable) {
      EXPECT_LE(pixels_of("body.pant_1", sprites_of(item.layer)), 12)
          << item.layer << " shows the shorts";
    }
  }
}

// Ysaline's hip scarf and Pellia's apron lie over every dress of hers; other bottoms stay under.
TEST_P(EveryDoll, BottomsDrawnOverDressesLieOverEachAndAreTappedOff) {
  play("start");
  for (int bottom = 1; bottom <= 6; ++bottom) {
    const std::string worn = "body.bottoms.dress_" + std::to_string(bottom);
    // A bottom with drawn_at set counts as drawn over the dresses. Only number 3 of the two named
    // dolls may have it, and the rest go no further.
    const bool over = layer(worn).drawn_at;
    const std::string& doll = profiles[GetParam()].name;
    EXPECT_EQ(over, (doll == "Ysaline" || doll == "Pellia") && bottom == 3) << worn;
    if (!over) continue;
    for (int dress = 1; dress <= 6; ++dress) {
      const std::string gown = "body.dress_3.dress_" + std::to_string(dress);
      screen().del_1();
      layer("brd.dress_3_" + std::to_string(dress)).on_click();
      layer("brd.dress_2_" + std::to_string(bottom)).on_click();
      // Without both garments on, the count below would find nothing hidden and pass for the wrong
      // reason.
      ASSERT_TRUE(layer(gown).visible && layer(worn).visible) << worn << " with " << gown;

      const std::vector<Sprite> sprites = stage.sprites();
      const std::set<const Layer*> own = layers_in(layer(worn)), dresses = layers_in(layer(gown));
      int hidden = 0;
      for (const Sprite& sprite : sprites) {
        if (!own.contains(sprite.source)) continue;
        for (int y = sprite.bounds.top; y < sprite.bounds.bottom; ++y) {
          for (int x = sprite.bounds.left; x < sprite.bounds.right; ++x) {
            // Counts a pixel of the bottom only if the topmost sprite there belongs to the dress;
            // being covered by something else is no failure.
            hidden += sprite.covers(x, y) && dresses.contains(topmost(sprites, x, y)->source);
          }
        }
      }
      EXPECT_EQ(hidden, 0) << "pixels of " << worn << " under " << gown;
      const std::optional<Spot> spot = tap(worn);
      EXPECT_TRUE(spot && spot->margin >= 2) << worn << " is hard to tap over " << gown;
      EXPECT_FALSE(layer(worn).visible) << worn;
      // The tap must take off the bottom alone.
      EXPECT_TRUE(layer(gown).visible) << gown;
    }
  }
}

// A low pair lies wide in a squarish card, yet the cards must show shoes rather than floor.
TEST_P(EveryDoll, ShoeCardsAreFilledByTheirShoes) {
  play("start main_buttons.shoes");
  int total = 0;
  for (int n = 1; n <= 6; ++n) {
    const std::string button = "brd.shoes_" + std::to_string(n);
    const Picture* shoe = layer("body.shoes.shoes_" + std::to_string(n)).picture;
    std::vector<Sprite> shoes = sprites_of(button);
    // The card's area is the button's sprite without a raster. Its bounds are copied here, before
    // the erasure below narrows the list to the shoe.
    const PixelRect card = std::find_if(shoes.begin(), shoes.end(), [](auto& sprite) {
                             return !sprite.raster;
                           })->bounds;
    // Matches by the address of the picture, so it keeps the sprites that show the very drawing
    // the worn pair uses.
    std::erase_if(shoes, [&](const Sprite& sprite) { return sprite.source->picture != shoe; });
    int covered = 0;
    for (int y = card.top; y < card.bottom; ++y) {
      for (int x = card.left; x < card.right; ++x) covered += topmost(shoes, x, y) != nullptr;
    }
    // Multiplying first keeps the integer division useful: 299 of 1000 pixels give 29, not 0. The
    // limit applies to the average, so a single card may fall below it.
    total += 100 * covered / (card.width() * card.height());
  }
  EXPECT_GE(total / 6, 20) << "per cent of a shoe card shows shoes";
}

TEST_P(EveryDoll, SwatchesShowTheColourTheyGive) {
  play("start");
  int swatches = 0;
  for (const Shelf& shelf : shelves) {
    play(shelf.tab());
    const Bitmap picture = shot();
    for_each_named(layer("brd"), [&](const std::string& name, const Layer& button) {
      // Only the open tab's swatches are visible, so each is examined under its own tab.
      if (!button.visible || name.find("_color_") == name.npos) return;
      // The entry is the number after the last underscore, so skin_color_3 gives 3.
      const auto [red, green, blue] = Palette::entry(std::stoi(name.substr(name.rfind('_') + 1)));
      const int grey = name.starts_with("skin") ? 12 : 40;  // as skin and cloth are drawn
      // A tint is added to the drawn grey and stops at 255: 230 on cloth gives 270 and so 255.
      const Tint given{std::min(red + grey, 255), std::min(green + grey, 255),
                       std::min(blue + grey, 255)};
      // A swatch that cannot be reached has no spot, and value then throws and fails the test.
      const Spot centre = aim("brd." + name).value();
      EXPECT_LE(distance(colour_of(picture.row(centre.y)[centre.x]), given), 2) << name;
      ++swatches;
    });
  }
  // The fixed total catches swatches that the name filter or a hidden button would silently drop.
  EXPECT_EQ(swatches, 466);
}

TEST_P(EveryDoll, OpensInHerDefaultTones) {
  // Taken before start is tapped. Only tints are compared, so del_1 may change visibility and
  // frames.
  const Snapshot opening = snapshot(*this);
  screen().del_1();
  for (const auto& [path, state] : snapshot(*this)) {
    EXPECT_EQ(std::get<Tint>(opening.at(path)), std::get<Tint>(state)) << path;
  }
}

TEST_P(EveryDoll, PhotoHoldsHerAndHerBackdropButNoButton) {
  play("start main_buttons.ok main_buttons.photo");
  EXPECT_TRUE(is_photo_of(files.latest, bare_screen(*this)));
  for (const auto own = layers_in(screen()); const Sprite& sprite : stage.sprites()) {
    // Sprites from outside the screen's own layers must begin at x 900, where the photo ends.
    if (!own.contains(sprite.source)) {
      EXPECT_GE(sprite.bounds.left, 900) << "the rail reaches into the photo";
    }
  }
  for (int backdrop = 1; backdrop <= 4; ++backdrop) {
    screen().backs_(backdrop);
    // The photo has 540,000 pixels, so a backdrop with a gap falls short.
    EXPECT_EQ(pixels_of("backs"), 900 * 600) << "backdrop " << backdrop;
  }
}

// A tint only adds, so a backdrop drawn too light turns white under a pale one.
TEST_P(EveryDoll, BackdropsStayPlacesUnderPaleSwatches) {
  struct Look {
    double white;   // share of pure white pixels
    double detail;  // mean step in grey between neighbouring pixels
  };
  const auto look = [](const Bitmap& picture) {
    const auto grey = [&](int x, int y) {
      const auto [red, green, blue] = colour_of(picture.row(y)[x]);
      // The Rec. 601 luma weights, which count green most and blue least.
      return 0.299 * red + 0.587 * green + 0.114 * blue;
    };
    int white = 0;
    double steps = 0;
    // Each pixel is compared with its right and lower neighbours, so the last row and column are
    // left out: 900 by 600 gives 899 by 599.
    for (int y = 0; y + 1 < picture.height; ++y) {
      for (int x = 0; x + 1 < picture.width; ++x) {
        const auto [red, green, blue] = colour_of(picture.row(y)[x]);
        // A pixel is white when even its darkest channel reaches 250.
        white += std::min({red, green, blue}) >= 250;
        steps += std::abs(grey(x, y) - grey(x + 1, y)) + std::abs(grey(x, y) - grey(x, y + 1));
      }
    }
    const double pixels = (picture.width - 1.0) * (picture.height - 1);
    // Two steps were added for each pixel, hence the 2.
    return Look{white / pixels, steps / (2 * pixels)};
  };

  play("start");
  // Measured before any swatch is used, as the reference for the tinted looks.
  std::vector<Look> opening;
  for (int n = 1; n <= 4; ++n) {
    screen().backs_(n);
    opening.push_back(look(backdrop()));
  }
  for (int entry : {3, 13}) {  // light grey and yellow
    screen().backs_color(entry);
    for (int n = 1; n <= 4; ++n) {
      screen().backs_(n);
      const Look washed = look(backdrop());
      EXPECT_LE(washed.white, 0.5) << "backdrop " << n << " under swatch " << entry;
      // Each backdrop must keep a quarter of its own opening detail; backdrops count from 1 and
      // the vector from 0.
      EXPECT_GE(washed.detail, 0.25 * opening[n - 1].detail)
          << "backdrop " << n << " under swatch " << entry;
    }
  }
}

// The range excludes 7, so the parameters are 0 to 6. The doll's name becomes part of the test's
// name, so names must be unique and fit GoogleTest's rules.
INSTANTIATE_TEST_SUITE_P(Artwork, EveryDoll, testing::Range(0, 7),
                         [](const auto& doll) { return profiles[doll.param].name; });

}  // namespace
}  // namespace quillora
