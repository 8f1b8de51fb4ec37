/*
 * Checks what the doll wears, and in which colours, after clicks on items, swatches and the
 * shuffle button. Most tests are tables: each row names some layers to click and the layers, tints
 * or frames expected afterwards. click() calls handlers directly, so rows need not open tabs
 * first, while play() taps its way through the screen and needs the right tab open. The rows of a
 * table share one game, so what one row leaves behind is there when the next begins unless the
 * test resets it.
 */
#include "board/palette.h"
#include "platform/words.h"
#include "support.h"

namespace quillora {
namespace {

struct Wardrobe : testing::Test, HeadlessGame {
  // Runs the handlers of these layers, whichever tab is open and whatever covers them.
  void click(std::string_view paths) {
    for (std::string_view path : words(paths)) layer(path).on_click();
  }
};

TEST_F(Wardrobe, PicksFollowTheSlotsMode) {
  // Each digit of `picks` is one item to pick, and `worn` is what shown() then returns. Socks
  // picked as 1, 4, 1, 4 end as "14", so a repeated pick takes nothing off, while "242" in dress_1
  // leaves only the last. For dress_2 the answer depends on the doll: "1234" leaves "24" on a3,
  // but "2314" leaves just "4" on a2.
  const struct {
    std::string doll, family, picks, stem, worn;
  } cases[]{
      {"a5", "dress_1", "242", "body.tops.dress", "2"},
      {"a5", "dress_3", "16", "body.dress_3.dress", "6"},
      {"a5", "shoes", "33", "body.shoes.shoes", "3"},
      {"a5", "socks", "1414", "body.socks.socks", "14"},
      {"a5", "accs", "262", "body.accs", "26"},
      {"a5", "backs", "32", "backs.backs", "2"},
      {"a1", "dress_2", "1532", "body.bottoms.dress", "2"},
      {"a2", "dress_2", "2314", "body.bottoms.dress", "4"},
      {"a3", "dress_2", "1234", "body.bottoms.dress", "24"},
      {"a4", "dress_2", "63", "body.bottoms.dress", "36"},
      {"a5", "dress_2", "2154", "body.bottoms.dress", "145"},
      {"a6", "dress_2", "1356", "body.bottoms.dress", "36"},
      {"a7", "dress_2", "2153", "body.bottoms.dress", "13"},
  };
  for (const auto& c : cases) {
    // Everything comes off first, or the doll's own clothes and the row before would show up in
    // `worn`.
    click(c.doll + " main_buttons.del");
    for (char pick : c.picks) click("brd." + c.family + '_' + pick);
    EXPECT_EQ(shown(*this, c.stem), c.worn) << c.doll << ' ' << c.family;
  }
}

TEST_F(Wardrobe, TheLastActionDecidesWhetherTheCamisoleShows) {
  // A click on a body layer takes off what is worn there; a brd click puts an item on. The same
  // kind of pick can go either way: one from dress_2 shows the camisole while a dress_3 item is
  // on, but hides it once that item has been taken off.
  const std::pair<const char*, bool> cases[]{
      {"body.tops.dress_1", true},
      {"body.tops.dress_1 brd.dress_1_2", false},
      {"body.tops.dress_1 brd.dress_3_2", false},
      {"body.tops.dress_1 brd.dress_3_2 brd.dress_2_3", true},
      {"body.tops.dress_1 body.bottoms.dress_1", true},
      {"body.bottoms.dress_1", false},
      {"brd.dress_3_2 body.dress_3.dress_2", true},
      {"brd.dress_3_2 body.dress_3.dress_2 brd.dress_2_5", false},
      {"body.shoes.shoes_1 body.accs_5 brd.socks_1 body.socks.socks_1", false},
      {"main_buttons.del", true},
      {"main_buttons.del main_buttons.shuffle", false},
  };
  for (const auto& [clicks, camisole] : cases) {
    // Choosing the doll anew gives every row the same starting look.
    click("a5");
    click(clicks);
    EXPECT_EQ(layer("body.pant").visible, camisole) << clicks;
  }
}

TEST_F(Wardrobe, ASwatchTintsItsOwnLayersAndNoOthers) {
  // Tab and family are listed apart because they differ once: the tab "skins" holds the family
  // "skin". Targets must stand in alphabetical order, since they are compared with the whole
  // string from changed_by().
  const std::array<std::string, 3> cases[]{
      {"hair_1", "hair_1", "body.bang body.hair"},
      {"hair_2", "hair_2", "body.bang_hl body.hair_hl"},
      {"eye_1", "eye_1", "body.eyes.eye01 body.eyes.eye02"},
      {"eye_2", "eye_2", "body.eyes.eyeshadow01 body.eyes.eyeshadow02"},
      {"lips", "lips", "body.lips"},
      {"dress_1", "dress_1", "body.tops"},
      {"dress_2", "dress_2", "body.bottoms"},
      {"dress_3", "dress_3", "body.dress_3"},
      {"shoes", "shoes", "body.shoes"},
      {"socks", "socks", "body.socks"},
      {"accs", "accs", "body.accs_5"},
      {"skins", "skin", "body.body body.head"},
      {"backs", "backs", "backs"},
  };
  play("start");
  for (const auto& [tab, family, targets] : cases) {
    // The tab is opened before changed_by() takes its first snapshot, so the layers that the tab
    // itself switches do not count as changes.
    play("main_buttons." + tab);
    EXPECT_EQ(changed_by(*this, "brd." + family + "_color_20"), targets);
    for (auto target : words(targets)) EXPECT_EQ(layer(target).tint, (Tint{32, 182, 200}));
  }
}

TEST_F(Wardrobe, AnAccessoryKeepsTheTintItLastWore) {
  // Swatch 7 is clicked while accs_5 is worn and tints it. The next click takes accs_5 off, so
  // swatch 19 reaches only accs_2, and accs_5 comes back still in 7.
  click("brd.accs_2 brd.accs_color_7 body.accs_5 brd.accs_color_19 brd.accs_5");
  EXPECT_EQ(layer("body.accs_2").tint, Palette::entry(19));
  EXPECT_EQ(layer("body.accs_5").tint, Palette::entry(7));
}

TEST_F(Wardrobe, HighlightsFollowTheirStyleAndTeethTheLips) {
  play("start");
  // The family's pictures run through both parts of the hair: 6 is the sixth bang, while 9 is the
  // third of body.hair, after the six bangs. One layer goes, one comes and the matching highlight
  // changes its frame.
  EXPECT_EQ(changed_by(*this, "brd.hair_6"), "body.bang.hair_1 body.bang.hair_6 body.bang_hl");
  EXPECT_EQ(changed_by(*this, "brd.hair_9"), "body.hair.hair_1 body.hair.hair_3 body.hair_hl");
  click("brd.lips_4");
  for (const auto& [path, frame] : std::map<std::string, int>{
           {"body.bang_hl", 6}, {"body.hair_hl", 3}, {"body.lips", 4}, {"body.teeth", 4}}) {
    EXPECT_EQ(layer(path).frame, frame) << path;
  }
}

TEST_F(Wardrobe, OfAllColoursOnlyAnEyeshadowSwatchShowsHiddenLayers) {
  const auto switches = [&] {
    std::string flags;
    for (auto path :
         words("body.hair_hl body.bang_hl body.eyes.eyeshadow01 body.eyes.eyeshadow02")) {
      // One digit for each layer in the order above, so "0011" means that only the two eyeshadows
      // show.
      flags += layer(path).visible ? '1' : '0';
    }
    return flags;
  };
  EXPECT_EQ(switches(), "1111");
  // The hair swatch, the shuffle and main_buttons.del follow the two removals to prove that none
  // of them brings a hidden layer back.
  click("brd.hair_2_del brd.eye_2_del brd.hair_2_color_5 main_buttons.shuffle main_buttons.del");
  EXPECT_EQ(switches(), "0000");
  click("brd.eye_2_color_5");
  EXPECT_EQ(switches(), "0011");
  click("brd.eye_2_del brd.hair_2_ok");
  EXPECT_EQ(switches(), "1100");
  click("brd.eye_2_ok");
  EXPECT_EQ(switches(), "1111");
}

TEST_F(Wardrobe, EachShuffleSlotTakesItsOwnDraw) {
  // Slot by slot: "path/members" for a tint, "stem#members" for the one item shown, "path@members"
  // for a frame.
  const std::pair<double, const char*> schemes[]{
      {0.499,
       "body.tops.dress#6 body.bottoms.dress#6 body.bang.hair#6 body.hair.hair#6 body.hair/32 "
       "body.bang/32 body.bang_hl/44 body.hair_hl/44 body.eyes.eye02/44 body.eyes.eyeshadow01/44 "
       "body.shoes/32 body.socks/32 body.lips/44 body.teeth@5 body.shoes.shoes#6 "
       "body.socks.socks#4 "
       "body.accs#6 body.accs_5/32 body.tops/32 body.bottoms/32 body.eyebrows/32 body.pant/32 "
       "body.pant_1/32"},
      {0.5,
       "body.dress_3.dress#6 body.bang.hair#6 body.hair.hair#6 body.hair/32 body.bang/32 "
       "body.bang_hl/44 body.hair_hl/44 body.eyes.eye01/44 body.eyes.eye02/44 "
       "body.eyes.eyeshadow01/44 body.eyes.eyeshadow02/44 body.shoes/32 body.socks/32 body.lips/44 "
       "body.teeth@5 body.shoes.shoes#6 body.socks.socks#4 body.accs#6 body.accs_5/32 "
       "body.dress_3/32 body.eyebrows/32 body.pant/32 body.pant_1/32"},
  };
  for (const auto& [scheme_draw, slots] : schemes) {
    // `index` grows before it is used, so the first slot gets draw 1; draw 0 belongs to the
    // scheme.
    for (std::size_t index = 0; std::string_view slot : words(slots)) {
      const auto mark = slot.find_first_of("/#@");
      const std::string path(slot.substr(0, mark));
      const int last = std::stoi(std::string(slot.substr(mark + 1)));

      // Only this slot draws its last member; the accessory is otherwise the fifth.
      random.queue.assign(24, 0.7);
      random.queue[0] = scheme_draw;
      // The largest double below 1 picks the last member of whatever the slot chooses from. The
      // other draws stay at 0.7, which falls short of the last: of six accessories it gives 4.2,
      // in the fifth.
      random.queue[++index] = std::nextafter(1, 0);
      // These three are put on first so that a shuffle which failed to clear them would be
      // noticed, for instance as "16" instead of "6" among the accessories.
      click("brd.socks_1 brd.accs_1 brd.dress_2_1 main_buttons.shuffle");

      SCOPED_TRACE(slot);
      // Both schemes list 23 slots, which with the scheme's own draw use up all 24.
      EXPECT_TRUE(random.queue.empty());
      if (slot[mark] == '/') {
        EXPECT_EQ(layer(path).tint, Palette::entry(last));
      } else if (slot[mark] == '#') {
        EXPECT_EQ(shown(*this, path), std::to_string(last));
      } else {
        EXPECT_EQ(layer(path).frame, last);
      }
    }
    // A draw below 0.5 dresses her in a top and a bottom, and 0.5 or more in a dress_3 item; the
    // other kind must be off.
    EXPECT_EQ(shown(*this, scheme_draw < 0.5 ? "body.dress_3.dress" : "body.tops.dress"), "");
  }
}

}  // namespace
}  // namespace quillora
