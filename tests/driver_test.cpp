/*
 * Sends command lines to drive and checks the replies, and through them the state of the game. The
 * tests that take shots work in a scratch folder, so that relative paths land there; the last one
 * follows the game's clock through long waits.
 */
#include "driver.h"

#include "support.h"

namespace quillora {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

// Runs in a scratch folder, and goes back when done.
struct InScratch {
  InScratch() { std::filesystem::current_path(folder.path); }
  // Runs before folder is destroyed, so the process has already left the directory by then.
  ~InScratch() { std::filesystem::current_path(back); }

  // Must stay a member initialiser: it reads the current path before the constructor's body
  // changes it.
  const std::filesystem::path back = std::filesystem::current_path();
  const ScratchFolder folder;
};

TEST(Driver, AnswersEveryLineAndGoesOnAfterAnError) {
  const InScratch scratch;
  const std::filesystem::path& folder = scratch.folder.path;
  std::filesystem::create_directory(folder / "shots");
  // The order matters, as each line acts on the state left by those before. brd.hair_2 is out of
  // reach until the tap at 450 300, and start is afterwards. Draws of 0 and 0.99 make the shuffle
  // take the first table and then top 6, as 5.94 rounds down to index 5; a draw of 1 is refused.
  const std::pair<std::string, const char*> script[]{
      {"tap brd.hair_2", "unreachable"},
      {"at 450 300", "ok"},
      {"tap start", "unreachable"},
      {"tap brd.hair_2", "ok [0-9]+ [0-9]+"},
      {"tap brd.nothing", "error: .*"},
      {"draws 0.9 1", "error: .*"},
      {"draws 0 0.99", "ok"},
      {"tap main_buttons.shuffle", "ok .*"},
      {"", "error: .*"},
      {"at 1", "error: .*"},
      {"wait -1", "error: .*"},
      {"dance", "error: .*"},
      {"shot missing/a.png", "error: .*"},
      {"shot shots/a.png 2", "ok"},
      {"deactivate", "ok"},
      {"wait 70000", "ok"},
      {"tap main_buttons.plus", "ok .*"},
      {"tap main_buttons.ok", "ok .*"},
      {"tap main_buttons.photo", "ok .*"},
      {"back", "ok"},
  };
  HeadlessGame game;
  for (const auto& [line, reply] : script)
    EXPECT_THAT(drive(game, line), MatchesRegex(reply)) << line;

  // The scale of 1.3 comes from the single tap on plus, and the volume of 0 from deactivate.
  const std::string state = drive(game, "state");
  EXPECT_THAT(state,
              StartsWith(R"({"doll":"Vannet","track":"vannet_music","volume":0,"exited":true,)"
                         R"("adverts":["1"],"saved":["Vannet.jpg"],"layers":{")"));
  EXPECT_THAT(state,
              HasSubstr(R"("body":{"visible":true,"tint":[0,0,0],"frame":1,"scale":1.3,"x":0})"));
  EXPECT_THAT(state, HasSubstr(R"("body.tops.dress_6":{"visible":true,)"));
  EXPECT_THAT(contents(folder / "shots/a.png"), StartsWith("\x89PNG"));
}

TEST(Driver, KeepsShotsBeneathItsFolderAndRepliesShort) {
  const InScratch scratch;
  HeadlessGame game;
  const std::filesystem::path& folder = scratch.folder.path;
  const std::string stray = folder.filename().string() + ".png";  // beside the folder, and new
  // Three paths climb out of the folder, and the last two name no file.
  for (const std::string& shot :
       {"../" + stray, "shots/../../" + stray, (folder.parent_path() / stray).string(),
        std::string("shots/"), std::string("..")}) {
    EXPECT_THAT(drive(game, "shot " + shot), StartsWith("error: ")) << shot;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / stray));
  EXPECT_TRUE(std::filesystem::is_empty(folder));

  const std::string word(100'000, '7');
  for (const std::string& line : {"wait " + word, "tap brd." + word, word, "shot ../" + word,
                                  "draws" + std::string(1'000'000, ' ') + '0'}) {
    const std::string reply = drive(game, line);
    EXPECT_THAT(reply, StartsWith("error: ")) << reply.substr(0, 80);
    // The lines run to 100,000 characters and more, so a reply must not echo them whole.
    EXPECT_LE(reply.size(), 250u) << reply.substr(0, 80);
  }
}

TEST(Driver, WaitsAsARunningGameForAtMostAnHour) {
  HeadlessGame game;
  EXPECT_EQ(drive(game, "wait 3600001"), "error: 3600001 is out of range");
  // The limit itself is allowed. At one request per 70,000 ms, the 51st falls at 3,570,000.
  EXPECT_EQ(drive(game, "wait 3600000"), "ok");
  EXPECT_EQ(game.adverts.requests.size(), 51u);
  // Stops one millisecond before the next request, which the final wait then reaches.
  EXPECT_EQ(drive(game, "wait 39999"), "ok");
  EXPECT_EQ(game.adverts.requests.size(), 51u);
  EXPECT_EQ(drive(game, "wait 1"), "ok");
  EXPECT_EQ(game.adverts.requests.size(), 52u) << "the 52nd falls due at 3,640,000 ms";
}

}  // namespace
}  // namespace quillora
