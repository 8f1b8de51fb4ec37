#include "driver.h"

#include "support.h"

namespace quillora {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

TEST(Driver, AnswersEveryLineAndGoesOnAfterAnError) {
  const ScratchFolder folder;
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
      {"shot /dev/null/a.png", "error: .*"},
      {"shot " + (folder.path / "a.png").string() + " 2", "ok"},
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

  const std::string state = drive(game, "state");
  EXPECT_THAT(state,
              StartsWith(R"({"doll":"Vannet","track":"vannet_music","volume":0,"exited":true,)"
                         R"("adverts":["1"],"saved":["Vannet.jpg"],"layers":{")"));
  EXPECT_THAT(state,
              HasSubstr(R"("body":{"visible":true,"tint":[0,0,0],"frame":1,"scale":1.3,"x":0})"));
  EXPECT_THAT(state, HasSubstr(R"("body.tops.dress_6":{"visible":true,)"));
  EXPECT_THAT(contents(folder.path / "a.png"), StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace quillora
