/*
 * Saves real files into scratch folders and checks their names, their contents and what else is
 * left in the folder. Most tests go through save(), which runs one PicturesFolder from start to
 * finish and returns the outcome it reported. Around that they arrange what can go wrong: rival
 * threads, a file size limit, stale or locked drafts, a killed process and a missing home. The
 * last tests check how Notice words and draws such outcomes.
 */
#include "platform/desktop/pictures_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "platform/window/notice.h"
#include "running_game.h"
#include "support.h"

namespace quillora {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
using Naming = PicturesFolder::Naming;

SaveOutcome save(const std::optional<std::filesystem::path>& folder, const std::string& text,
                 Naming naming = Naming::best) {
  // Written from the folder's own thread, through a reference. The temporary PicturesFolder is
  // destroyed at the end of the next statement and finishes its saves first, so the result is
  // complete, and needs no lock, when it is returned.
  SaveOutcome result;
  PicturesFolder(
      folder, [&](const SaveOutcome& outcome) { result = outcome; }, naming)
      .save({"Vannet.jpg", {text.begin(), text.end()}});
  return result;
}

void write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Makes every TEST_P below run once with each way of naming.
struct Namings : testing::TestWithParam<Naming> {};
INSTANTIATE_TEST_SUITE_P(PicturesFolder, Namings, testing::Values(Naming::best, Naming::by_claim));

TEST_P(Namings, IsCreatedAndNeverOverwrites) {
  const ScratchFolder home;
  const auto folder = home.path / "Pictures";
  EXPECT_EQ(save(folder, "one", GetParam()).path, folder / "Vannet.jpg");
  // The plain name counts as number 1, so the second photo becomes number 2.
  EXPECT_EQ(save(folder, "two", GetParam()).path, folder / "Vannet-2.jpg");
  EXPECT_EQ(contents(folder / "Vannet.jpg"), "one");
  EXPECT_EQ(contents(folder / "Vannet-2.jpg"), "two");
  EXPECT_EQ(names_in(folder).size(), 2u);
}

TEST_P(Namings, LosesNothingWhenSeveralGamesSaveAtOnce) {
  const ScratchFolder folder;
  {
    // The threads join when this inner block ends, before the folder is read. Each save has its
    // own PicturesFolder, so the games share nothing but the files.
    std::vector<std::jthread> games;
    for (int game = 0; game < 4; ++game) {
      games.emplace_back([&, game] {
        for (int photo = 0; photo < 25; ++photo)
          save(folder.path, std::to_string(game * 100 + photo), GetParam());
      });
    }
  }
  std::set<std::string> photos;
  for (const std::string& name : names_in(folder.path)) photos.insert(contents(folder.path / name));
  // The texts are all different: 0 to 24, 100 to 124, and so on up to 324. A photo overwritten by
  // another would leave fewer than 4 * 25 = 100 of them.
  EXPECT_EQ(photos.size(), 100u);
}

TEST(PicturesFolder, TakesTheNumberAfterTheHighest) {
  // In the second row only the plain name and number 3 count, which gives 4. Another extension,
  // another doll, letters, a missing number, a second hyphen, a number too long to hold and a
  // trailing .part are passed over. Gaps are not filled: 6 alone leads to 7.
  const struct {
    std::vector<std::string> there;
    std::string next;
  } cases[]{
      {{"Vannet-6.jpg"}, "Vannet-7.jpg"},
      {{"Vannet.jpg", "Vannet-3.jpg", "Vannet-10.png", "Vannet-x.jpg", "Vannet-.jpg",
        "Vannet--9.jpg", "Brisel-40.jpg", "Vannet-99999999999999999999.jpg", "Vannet-5.jpg.part"},
       "Vannet-4.jpg"},
      {{"Vannet-2.jpg"}, "Vannet-3.jpg"},
      {{"Vannet-1.jpg"}, "Vannet-2.jpg"},
  };
  for (const auto& [there, next] : cases) {
    const ScratchFolder folder;
    for (const std::string& name : there) write(folder.path / name, "old " + name);
    EXPECT_EQ(save(folder.path, "new").path, folder.path / next);
    EXPECT_EQ(contents(folder.path / next), "new");
    for (const std::string& name : there) EXPECT_EQ(contents(folder.path / name), "old " + name);
  }
}

TEST(PicturesFolder, ReportsFromItsOwnThreadAndFinishesEverySaveBeforeItGoes) {
  const ScratchFolder folder;
  std::vector<std::thread::id> reported_on;
  {
    // The list has no lock: it is read after the closing brace, where the destructor has let the
    // last save report.
    PicturesFolder pictures(folder.path, [&](const SaveOutcome& outcome) {
      EXPECT_FALSE(outcome.error);
      reported_on.push_back(std::this_thread::get_id());
    });
    for (int photo = 0; photo < 3; ++photo) pictures.save({"Vannet.jpg", {1, 2, 3}});
  }
  EXPECT_EQ(names_in(folder.path).size(), 3u);
  ASSERT_EQ(reported_on.size(), 3u);
  EXPECT_NE(reported_on[0], std::this_thread::get_id());
}

TEST(PicturesFolder, LeavesNothingBehindWhenAWriteFailsHalfWay) {
  const ScratchFolder folder;
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers only the soft limit, to 100 bytes. The hard limit stays, so that the usual value can be
  // restored without privileges.
  const rlimit tiny{100, usual.rlim_max};
  // Going over the limit raises this signal, which would end the process. Ignored, it lets the
  // write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const SaveOutcome outcome = save(folder.path, std::string(1000, 'x'));
  // Restored before the checks, so that the limit cannot cut short anything the test run itself
  // writes.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_TRUE(outcome.error);
  EXPECT_THAT(names_in(folder.path), IsEmpty());
}

TEST(PicturesFolder, RemovesOnlyWhatKilledGamesLeft) {
  const ScratchFolder folder;
  const auto age = [&](const std::string& name, std::chrono::minutes minutes) {
    write(folder.path / name, "draft");
    const auto then = std::chrono::system_clock::now() - minutes;
    const timespec time{std::chrono::system_clock::to_time_t(then), 0};
    const timespec times[]{time, time};
    utimensat(AT_FDCWD, (folder.path / name).c_str(), times, 0);
  };
  // Of these five, the first two go: they have the game's prefix, are an hour old and are not
  // locked. The others stay because one is a minute old, one is locked and one has a foreign
  // prefix.
  age(".quillora-a1b2c3", std::chrono::minutes(60));
  age(".quillora-claim-Vannet-4.jpg", std::chrono::minutes(60));
  age(".quillora-d4e5f6", std::chrono::minutes(1));
  age(".quillora-held", std::chrono::minutes(60));
  age(".other-game-x1y2", std::chrono::minutes(60));
  // A game that is still writing holds a lock on its draft.
  const int held = open((folder.path / ".quillora-held").c_str(), O_RDONLY);
  // A flock belongs to the opened file, not to the process, so this lock also stands in the way of
  // a second open made by save() below.
  ASSERT_EQ(flock(held, LOCK_EX), 0);

  save(folder.path, "photo");
  close(held);
  EXPECT_THAT(names_in(folder.path), UnorderedElementsAre("Vannet.jpg", ".quillora-d4e5f6",
                                                          ".quillora-held", ".other-game-x1y2"));
}

// SIGKILL at any moment leaves only whole photos, whatever hidden files stay for a while.
TEST(PicturesFolder, ByClaimAPhotoIsWholeOrNotThereWhenTheGameIsKilled) {
  const ScratchFolder folder;
  const auto photos = [&] {
    std::vector<std::string> names;
    for (const std::string& name : names_in(folder.path)) {
      if (!name.starts_with(".quillora-")) names.push_back(name);
    }
    return names;
  };
  std::minstd_rand random(7);
  // Each round waits until at least as many photos exist as its own number, so every child gets
  // some work done. The kill then falls up to 3 ms later, at a different point of a save. The
  // child loops for ever and never returns into the test framework.
  for (std::size_t kill = 1; kill <= 40; ++kill) {
    const pid_t game = fork();
    if (game == 0) {
      for (;;) save(folder.path, "a whole photo", Naming::by_claim);
    }
    // Some way into a later save.
    eventually([&] { return photos().size() >= kill; }, std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    ::kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
  }
  EXPECT_GE(photos().size(), 40u);
  for (const std::string& name : photos())
    EXPECT_EQ(contents(folder.path / name), "a whole photo") << name;
}

TEST(PicturesFolder, HasNoFolderWithoutAFullHomePath) {
  const char* usual = std::getenv("HOME");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string kept = usual ? usual : "";
  for (const char* home : {"", "Pictures", "./me"}) {
    setenv("HOME", home, 1);
    EXPECT_EQ(users_pictures_folder(), std::nullopt) << '"' << home << '"';
  }
  usual ? setenv("HOME", kept.c_str(), 1) : unsetenv("HOME");

  const ScratchFolder working;
  const auto outcome = save(std::nullopt, "photo");
  EXPECT_EQ(outcome.error, PhotoError::no_home);
  EXPECT_THAT(names_in(working.path), IsEmpty());
}

TEST(Notice, SaysWhereThePhotoWentOrWhyNotInPlainWordsOnOneTidyLine) {
  const auto text = [](const SaveOutcome& outcome) {
    const Notice notice(outcome);
    return notice.headline + " | " + notice.place;
  };
  const auto failure = [](std::errc error) { return make_error_code(error); };
  // Paths are tidied first: "trail//a/.." becomes "trail", and a final slash goes. Control
  // characters then appear as escapes, the two bytes c2 85 as the one character \x85, and the
  // stray byte ff, which is not valid UTF-8, as the replacement character ef bf bd.
  const std::pair<SaveOutcome, std::string> cases[]{
      {{"/p/Vannet-2.jpg", {}}, "Photo saved | /p/Vannet-2.jpg"},
      {{"/p/trail//a/../Vannet.jpg", {}}, "Photo saved | /p/trail/Vannet.jpg"},
      {{"/p/one\nline\t\x7f\xc2\x85\xff.jpg", {}},
       "Photo saved | /p/one\\nline\\t\\x7f\\x85\xef\xbf\xbd.jpg"},
      {{"/p/", failure(std::errc::no_space_on_device)}, "Photo not saved: the disk is full | /p"},
      {{"/p", failure(std::errc::permission_denied)},
       "Photo not saved: the folder is not writable | /p"},
      {{"/p", failure(std::errc::io_error)}, "Photo not saved: the file could not be written | /p"},
      {{{}, PhotoError::no_home},
       "Photo not saved: there is no home folder | HOME is empty or not a full path"},
      {{{}, PhotoError::not_taken}, "Photo not saved: the picture could not be taken | "},
      {save("/dev/null/p", "photo"),
       "Photo not saved: the folder could not be created | /dev/null/p"},
  };
  // The last row made a real save when the table was built: /dev/null is not a folder, so none can
  // be created inside it.
  for (const auto& [outcome, said] : cases) EXPECT_EQ(text(outcome), said);
}

// The typeface is in the executable, so the plate shows its words on any machine.
TEST(Notice, WritesWithinItsPlateAtEveryScale) {
  SvgArtwork artwork;
  const std::string long_path = "/home/" + std::string(400, 'x') + "/Vannet.jpg";
  for (double scale : {1.0, 2.0}) {
    const Sprite notice = Notice({long_path, {}}).draw(artwork, scale);
    const Bitmap plate = [&] {
      // Sized to the right and bottom edges rather than to width and height, so that the notice's
      // own coordinates serve as pixel indexes.
      Bitmap bitmap(notice.bounds.right, notice.bounds.bottom);
      notice.raster->draw(bitmap, 0, 0, bitmap.bounds(), {});
      return bitmap;
    }();
    // Right of the sign, the lettering is the only near-white on the plate.
    int lettering = 0, beyond_margin = 0;
    for (int y = notice.bounds.top; y < notice.bounds.bottom; ++y) {
      for (int x = notice.bounds.left + static_cast<int>(60 * scale); x < notice.bounds.right;
           ++x) {
        if (distance(colour_of(plate.pixels[y * plate.width + x]), {255, 247, 240}) > 40) continue;
        ++lettering;
        if (x > notice.bounds.right - 18 * scale) ++beyond_margin;
      }
    }
    // Lettering covers an area, so the least count grows with the square of the scale: 1000 pixels
    // at 1, 4000 at 2.
    EXPECT_GT(lettering, 1000 * scale * scale) << scale;
    EXPECT_EQ(beyond_margin, 0) << scale;
  }
}

}  // namespace
}  // namespace quillora
