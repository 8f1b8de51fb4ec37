#include "platform/desktop/pictures_folder.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <span>

namespace quillora {
namespace {

namespace fs = std::filesystem;

// Every file of ours that is not a photo starts so, and is hidden.
constexpr std::string_view own_prefix = ".quillora-";
// Far longer than a save takes: what is older was left by a game that was killed.
constexpr std::time_t abandoned_after = 10 * 60;  // seconds
// Larger numbers are left alone, so that the next one cannot overflow.
constexpr std::uint64_t largest_number = 1'000'000'000'000'000;

[[noreturn]] void fail(int error = errno) {
  throw std::system_error(error, std::generic_category());
}

class PhotoCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "photo"; }
  std::string message(int error) const override {
    return error == static_cast<int>(PhotoError::no_home) ? "there is no home folder"
                                                          : "the picture could not be taken";
  }
};

// A draft or a claim that a killed game left: old, and locked by no game that is running.
bool abandoned(const fs::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  if (std::time(nullptr) - status.st_mtime < abandoned_after) return false;
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (descriptor < 0) return false;
  // Where the file system has no locks, the age alone decides.
  const bool locked = flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(descriptor);
  return !locked;
}

// 1 for `stem` + `extension`, n for `stem`-n`extension`, and 0 for any other name.
std::uint64_t number_in(std::string_view name, std::string_view stem, std::string_view extension) {
  if (name.size() < stem.size() + extension.size() || !name.starts_with(stem) ||
      !name.ends_with(extension)) {
    return 0;
  }
  name = name.substr(stem.size(), name.size() - stem.size() - extension.size());
  if (name.empty()) return 1;
  if (name.size() < 2 || name.front() != '-') return 0;
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
  return error == std::errc() && end == name.data() + name.size() && number <= largest_number
             ? number
             : 0;
}

// Reads the folder once: removes what killed games left of their saves, and returns the highest
// number that a photo named after `offered` bears, 0 if there is none.
std::uint64_t survey(const fs::path& folder, const fs::path& offered) {
  const std::string stem = offered.stem(), extension = offered.extension();
  std::uint64_t highest = 0;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (name.starts_with(own_prefix)) {
      if (abandoned(entry->path())) unlink(entry->path().c_str());
    } else {
      highest = std::max(highest, number_in(name, stem, extension));
    }
  }
  return highest;
}

// A hidden file that takes its real name only once it is complete, and is removed otherwise.
// Its writer holds a lock on it, so that no other game takes it for abandoned.
class Draft {
 public:
  explicit Draft(const fs::path& folder)
      : path_(folder / (std::string(own_prefix) + "XXXXXX")),
        descriptor_(g_mkstemp_full(path_.data(), O_WRONLY | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) fail();
    flock(descriptor_, LOCK_EX | LOCK_NB);
  }
  Draft(const Draft&) = delete;
  ~Draft() {
    close(descriptor_);
    if (!renamed_) unlink(path_.c_str());
  }

  void write(std::span<const std::uint8_t> bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) fail();
      if (written > 0) bytes = bytes.subspan(written);
    }
    if (fsync(descriptor_) != 0) fail();
  }

  // False if the name is taken. Checking and naming are one step, so two games cannot collide.
  bool publish_as(const fs::path& name, PicturesFolder::Naming naming) {
    if (naming == PicturesFolder::Naming::by_claim) return publish_by_claim(name);
    const char *from = path_.c_str(), *to = name.c_str();
    renamed_ = renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0;
    if (renamed_) return true;
    // Network file systems have links instead.
    if (errno != EEXIST && link(from, to) == 0) return true;
    if (errno == EEXIST) return false;
    return publish_by_claim(name);
  }

 private:
  // Some shared folders allow neither. There a hidden claim holds the name while it is checked and
  // taken, so that games saving at once take turns, and the photo's name only ever appears whole.
  bool publish_by_claim(const fs::path& name) {
    const fs::path claim =
        name.parent_path() / (std::string(own_prefix) + "claim-" + name.filename().string());
    const int held = open(claim.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Being taken now, or claimed by a game that was killed: either way, another name.
    if (held < 0 && errno == EEXIST) return false;
    if (held < 0) fail();
    flock(held, LOCK_EX | LOCK_NB);
    struct stat status {};
    const bool taken = lstat(name.c_str(), &status) == 0;
    int error = taken ? 0 : errno;
    if (error == ENOENT) {
      renamed_ = rename(path_.c_str(), name.c_str()) == 0;
      error = renamed_ ? 0 : errno;
    }
    unlink(claim.c_str());
    close(held);
    if (error) fail(error);
    return renamed_;
  }

  std::string path_;
  int descriptor_;
  bool renamed_ = false;
};

fs::path store(const fs::path& folder, const FileSave& file, PicturesFolder::Naming naming) {
  fs::create_directories(folder);
  Draft draft(folder);
  draft.write(file.bytes);

  const fs::path offered = file.name;
  for (std::uint64_t n = survey(folder, offered) + 1;; ++n) {
    const fs::path path = n == 1 ? folder / offered
                                 : folder / (offered.stem().string() + '-' + std::to_string(n) +
                                             offered.extension().string());
    if (draft.publish_as(path, naming)) return path;
  }
}

}  // namespace

const std::error_category& photo_category() {
  static const PhotoCategory category;
  return category;
}

std::optional<fs::path> users_pictures_folder() {
  const char* variable = std::getenv("HOME");
  // Without HOME, the user database says.
  const fs::path home = variable ? variable : g_get_home_dir();
  if (!home.is_absolute()) return std::nullopt;
  const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  // Pointing an XDG folder at the home folder is the way to switch it off.
  if (chosen && fs::path(chosen).is_absolute() && fs::path(chosen) / "" != home / "") return chosen;
  return home / "Pictures";
}

PicturesFolder::PicturesFolder(std::optional<fs::path> folder, Report report, Naming naming)
    : folder_(std::move(folder)),
      report_(std::move(report)),
      naming_(naming),
      worker_([this](const std::stop_token& stop) { work(stop); }) {}

PicturesFolder::~PicturesFolder() = default;

void PicturesFolder::save(const FileSave& file) {
  {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(file);
  }
  wake_.notify_one();
}

void PicturesFolder::work(const std::stop_token& stop) {
  for (;;) {
    std::unique_lock lock(mutex_);
    // Once asked to stop, it still saves what it was given.
    wake_.wait(lock, stop, [this] { return !waiting_.empty(); });
    if (waiting_.empty()) return;
    const FileSave file = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();

    SaveOutcome outcome{folder_.value_or(fs::path()), PhotoError::no_home};
    try {
      if (folder_) outcome = {store(*folder_, file, naming_), {}};
    } catch (const std::system_error& error) {
      outcome.error = error.code();
    } catch (const std::bad_alloc&) {
      outcome.error = make_error_code(std::errc::not_enough_memory);
    }
    report_(outcome);
  }
}

}  // namespace quillora
