#include "platform/desktop/pictures_folder.h"

#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "platform/window/notice.h"
#include "support.h"

namespace quillora {
namespace {

using testing::IsEmpty;

SaveOutcome save(const std::filesystem::path& folder, const std::string& text) {
  SaveOutcome result;
  PicturesFolder(folder, [&](const SaveOutcome& outcome) {
    result = outcome;
  }).save({"Vannet.jpg", {text.begin(), text.end()}});
  return result;
}

TEST(PicturesFolder, IsCreatedAndNeverOverwrites) {
  const ScratchFolder home;
  const auto folder = home.path / "Pictures";
  EXPECT_EQ(save(folder, "one").path, folder / "Vannet.jpg");
  EXPECT_EQ(save(folder, "two").path, folder / "Vannet-2.jpg");
  EXPECT_EQ(contents(folder / "Vannet.jpg"), "one");
  EXPECT_EQ(contents(folder / "Vannet-2.jpg"), "two");
  EXPECT_EQ(names_in(folder).size(), 2u);
}

TEST(PicturesFolder, LosesNothingWhenSeveralGamesSaveAtOnce) {
  const ScratchFolder folder;
  {
    std::vector<std::jthread> games;
    for (int game = 0; game < 4; ++game) {
      games.emplace_back([&, game] {
        for (int photo = 0; photo < 25; ++photo)
          save(folder.path, std::to_string(game * 100 + photo));
      });
    }
  }
  std::set<std::string> photos;
  for (const std::string& name : names_in(folder.path)) photos.insert(contents(folder.path / name));
  EXPECT_EQ(photos.size(), 100u);
}

TEST(PicturesFolder, LeavesNothingBehindWhenAWriteFailsHalfWay) {
  const ScratchFolder folder;
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tiny{100, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const SaveOutcome outcome = save(folder.path, std::string(1000, 'x'));
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_TRUE(outcome.error);
  EXPECT_THAT(names_in(folder.path), IsEmpty());
}

TEST(Notice, SaysWhereThePhotoWentOrWhyNot) {
  const auto text = [](const SaveOutcome& outcome) {
    const Notice notice(outcome);
    return notice.headline + " | " + notice.place;
  };
  EXPECT_EQ(text({"/p/Vannet-2.jpg", {}}), "Photo saved | /p/Vannet-2.jpg");
  EXPECT_EQ(text({"/p", make_error_code(std::errc::no_space_on_device)}),
            "Photo not saved: the disk is full | /p");
  EXPECT_EQ(text({"/p", make_error_code(std::errc::permission_denied)}),
            "Photo not saved: the folder is not writable | /p");
  EXPECT_EQ(text(save("/dev/null/p", "photo")),
            "Photo not saved: the folder could not be created | /dev/null/p");
}

}  // namespace
}  // namespace quillora
