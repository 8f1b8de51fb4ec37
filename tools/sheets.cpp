// quillora-sheets FOLDER [DOLL...]: contact sheets of the artwork, drawn by the game's renderer.

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "headless_game.h"
#include "shelves.h"

namespace quillora {
namespace {

// A part of the display, and how large it goes onto a sheet.
struct View {
  // In display units, before scaling.
  PixelRect area;
  double scale;
};

// A tile measures the area times the scale: 320 x 600 here, and 480 x 660 for `hair`.
constexpr View figure{{80, 0, 400, 600}, 1};
constexpr View hair{{120, 0, 360, 330}, 2};
constexpr View face{{185, 30, 295, 150}, 3};
constexpr View photo{{0, 0, 900, 600}, 1};
constexpr View display{{0, 0, 1000, 600}, 0.6};

// The sheet of each kind of clothing, by its tab.
const std::map<std::string, std::pair<std::string, View>> wardrobe_sheets{
    {"dress_1", {"tops", {{100, 105, 380, 365}, 2.2}}},
    {"dress_2", {"bottoms", {{80, 210, 400, 600}, 2}}},
    {"dress_3", {"dresses", {{80, 100, 400, 600}, 1.8}}},
    {"shoes", {"shoes", {{150, 390, 300, 600}, 3}}},
    {"socks", {"socks", {{165, 290, 315, 600}, 2}}},
    {"accs", {"accessories", {{80, 0, 400, 480}, 1.8}}},
};

// Black, white, red and yellow.
constexpr int test_entries[]{1, 3, 7, 13};

// Poses dolls in a headless game and gathers pictures of them. `snap` adds a tile to `tiles_`, and
// `save` lays the tiles out as one sheet and empties the list. So the snaps between two saves
// belong together: there must be at least one, and all must have the same size.
class Studio {
 public:
  explicit Studio(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
  }

  void doll_sheets(const CharacterProfile& doll) {
    for (const Shelf& shelf : shelves) {
      // Only what can be taken off has a sheet here; each of those shelves needs its entry in
      // `wardrobe_sheets`, or `at` throws.
      if (!shelf.worn.empty()) wardrobe(doll, shelf);
    }
    wardrobe_tints(doll);
    hair_and_lips(doll);
    backdrops(doll);
    shuffles(doll);
    interface(doll);
    combinations(doll);
  }

  void line_up() {
    for (const CharacterProfile& doll : profiles) {
      // `pose` has hidden the backdrop, which this sheet wants to show.
      pose(doll).at("backs").visible = true;
      screen().main_ok();
      snap({{320, 0, 580, 600}, 1});
    }
    save("line-up", 7);
  }

 private:
  DressUpScreen& screen() { return game_.screen(); }

  // In her opening look, with nothing else on the screen.
  DressUpScreen& pose(const CharacterProfile& doll) {
    // Choosing the doll again gives a fresh start, so no sheet depends on what the one before it
    // left on her.
    game_.launcher.click_a(doll);
    screen().start_();
    for (const char* path : {"backs", "brd", "main_buttons", "music_on"})
      screen().at(path).visible = false;
    return screen();
  }

  // Calls the handler directly instead of tapping, so it also works for buttons on the board that
  // `pose` has hidden.
  void click(const std::string& button) { screen().at(button).on_click(); }

  void wardrobe(const CharacterProfile& doll, const Shelf& shelf) {
    const auto& [name, view] = wardrobe_sheets.at(shelf.name);
    pose(doll);
    for (int item = 1; item <= shelf.count; ++item) {
      // Without this, the items of earlier tiles could still be on her.
      screen().del_1();
      click(shelf.item(item));
      snap(view);
    }
    // Six items make two rows of three; the four pairs of socks make one row.
    save(doll.name + '-' + name, shelf.count == 6 ? 3 : 4);
  }

  // One sheet for each test colour. Its upper row has looks 0 to 5, with tops and bottoms, and its
  // lower row looks 6 to 11, with dresses in their place.
  void wardrobe_tints(const CharacterProfile& doll) {
    pose(doll);
    for (int entry : test_entries) {
      for (int look = 0; look < 12; ++look) {
        // Both halves go through items 1 to 6: look 2 and look 8 both wear item 3.
        const int item = look % 6 + 1;
        screen().del_1();
        for (const Shelf& shelf : shelves) {
          const bool separate = shelf.name == "dress_1" || shelf.name == "dress_2";
          const bool left_out = look < 6 ? shelf.name == "dress_3" : separate;
          // Shelves differ in length: there are four socks, so the looks with items 5 and 6 go
          // without.
          if (shelf.worn.empty() || left_out || item > shelf.count) continue;
          click(shelf.item(item));
          // The swatch comes after its item, so that the colour is chosen with the item already
          // on.
          click(shelf.swatch(entry));
        }
        // Styles 1 to 6 are fronts and 7 to 12 the backs, so this pairs front 3 with back 9.
        screen().hair(item);
        screen().hair(item + 6);
        screen().hair_1_color(entry);
        snap(figure);
      }
      save(doll.name + "-tint-" + std::to_string(entry), 6);
    }
  }

  void hair_and_lips(const CharacterProfile& doll) {
    pose(doll).del_1();
    for (int style = 1; style <= 6; ++style) {
      screen().hair(style);
      screen().hair(style + 6);
      snap(hair);
    }
    save(doll.name + "-hair", 3);
    // Posed again, because the hair sheet undressed her and changed her hair.
    pose(doll);
    for (int shape = 1; shape <= 5; ++shape) {
      screen().lips(shape);
      snap(face);
    }
    save(doll.name + "-lips", 5);
  }

  void backdrops(const CharacterProfile& doll) {
    pose(doll).at("backs").visible = true;
    screen().main_ok();
    for (int backdrop = 1; backdrop <= 4; ++backdrop) {
      screen().backs_(backdrop);
      snap(photo);
    }
    save(doll.name + "-backdrops", 2);
  }

  // Every pair that a player can put together, a row for each of the first.
  void combinations(const CharacterProfile& doll) {
    // Fills a sheet of 6 x 6. `first` is fixed along a row and `second` along a column, and
    // `second` is put on last. The pose is taken once, so the two together must replace whatever
    // the tile before had that `del_1` does not take off.
    const auto grid = [&](const std::string& name, auto&& first, auto&& second) {
      pose(doll);
      for (int row = 1; row <= 6; ++row) {
        for (int column = 1; column <= 6; ++column) {
          screen().del_1();
          first(row);
          second(column);
          snap(figure);
        }
      }
      save(doll.name + '-' + name, 6);
    };
    const auto wear = [&](const char* items) {
      // Copies the pointer, not the text, so `items` has to outlive the function returned; the
      // callers pass literals.
      return [this, items](int n) { click("brd." + member_name(items, n)); };
    };
    const auto hairstyle = [this](int style) {
      screen().hair(style);
      screen().hair(style + 6);
    };
    grid(
        "fronts-backs", [this](int front) { screen().hair(front); },
        [this](int back) { screen().hair(back + 6); });
    grid("tops-bottoms", wear("dress_1"), wear("dress_2"));
    grid("dresses-tops", wear("dress_3"), wear("dress_1"));
    grid("dresses-bottoms", wear("dress_3"), wear("dress_2"));
    grid("accessories-hair", wear("accs"), hairstyle);
  }

  void shuffles(const CharacterProfile& doll) {
    pose(doll);
    for (int look = 0; look < 12; ++look) {
      screen().shuffle_();
      snap(figure);
    }
    save(doll.name + "-shuffles", 6);
  }

  void interface(const CharacterProfile& doll) {
    // Real taps this time, not handlers: the point is the whole screen, with nothing hidden, as a
    // player reaches it.
    game_.play(doll.button);
    snap(display);
    game_.play("start");
    snap(display);
    game_.play("main_buttons.ok");
    snap(display);
    save(doll.name + "-views", 3);

    // The views end in the finished view, so this goes back to where the tabs are.
    game_.play("main_buttons.for_back");
    for (const Shelf& shelf : shelves) {
      click(shelf.tab());
      snap({{425, 0, 900, 600}, 0.8});
    }
    // The 13 tabs fill two rows of five and three places of a third; the last two places stay
    // white.
    save(doll.name + "-boards", 5);
  }

  void snap(const View& view) {
    constexpr Pixel mauve = 0xffb9b0c4;  // shows both black and white
    const auto scaled = [&](int length) { return static_cast<int>(length * view.scale); };
    // Has to come before `sprites()`, whose positions are then in scaled pixels, as the offsets
    // below expect.
    game_.stage.set_scale(view.scale);
    Bitmap& tile =
        tiles_.emplace_back(scaled(view.area.width()), scaled(view.area.height()), mauve);
    for (const Sprite& sprite : game_.stage.sprites()) {
      if (!sprite.raster) continue;
      // Shifts the display so that the area's top left corner falls on the tile's, and cuts off
      // what lies outside the tile.
      sprite.raster->draw(tile, sprite.x - scaled(view.area.left), sprite.y - scaled(view.area.top),
                          tile.bounds(), sprite.tint);
    }
  }

  void save(const std::string& name, int columns) {
    const int width = tiles_.front().width, height = tiles_.front().height;
    // Rounds up: 13 tiles in 5 columns give (13 + 4) / 5 = 3 rows.
    const int rows = (static_cast<int>(tiles_.size()) + columns - 1) / columns;
    Bitmap sheet(width * columns, height * rows, 0xffffffff);
    for (int n = 0; const Bitmap& tile : tiles_) {
      for (int y = 0; y < height; ++y) {
        // Tile 7 of a sheet with 5 columns goes to row 7 / 5 = 1 and column 7 % 5 = 2, both
        // counted from 0.
        std::copy_n(tile.row(y), width, sheet.row(n / columns * height + y) + n % columns * width);
      }
      ++n;
    }
    tiles_.clear();
    write_png(std::move(sheet), folder_ / (name + ".png"));
  }

  std::filesystem::path folder_;
  HeadlessGame game_;
  std::vector<Bitmap> tiles_;
};

const CharacterProfile& doll_called(const std::string& name) {
  const auto doll = std::ranges::find(profiles, name, &CharacterProfile::name);
  if (doll == profiles.end()) throw std::invalid_argument("there is no doll called " + name);
  return *doll;
}

}  // namespace
}  // namespace quillora

int main(int count, char** arguments) try {
  if (count < 2) throw std::invalid_argument("usage: quillora-sheets FOLDER [DOLL...]");
  quillora::Studio studio(arguments[1]);
  // Names are looked up as their turn comes, so sheets of earlier dolls are already written if a
  // later name is unknown.
  for (int n = 2; n < count; ++n) studio.doll_sheets(quillora::doll_called(arguments[n]));
  // Needs no doll's name: with only a folder given, this is the one sheet made.
  studio.line_up();
} catch (const std::exception& error) {
  std::cerr << "quillora-sheets: " << error.what() << '\n';
  return EXIT_FAILURE;
}
