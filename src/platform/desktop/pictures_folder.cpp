#include "platform/desktop/pictures_folder.h"

#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <span>

namespace quillora {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(int error = errno) {
  throw std::system_error(error, std::generic_category());
}

// A hidden file that takes its real name only once it is complete, and is removed otherwise.
class Draft {
 public:
  explicit Draft(const fs::path& folder)
      : path_(folder / ".quillora-XXXXXX"),
        descriptor_(g_mkstemp_full(path_.data(), O_WRONLY | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) fail();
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
  bool publish_as(const fs::path& name) {
    const char *from = path_.c_str(), *to = name.c_str();
    renamed_ = renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0;
    if (renamed_) return true;
    // Network file systems have links instead.
    if (errno != EEXIST && link(from, to) == 0) return true;
    if (errno == EEXIST) return false;

    // Some shared folders have neither: there the name is claimed first, by an empty file.
    const int claim = open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (claim < 0 && errno == EEXIST) return false;
    if (claim < 0) fail();
    close(claim);
    renamed_ = rename(from, to) == 0;
    if (renamed_) return true;
    const int error = errno;
    unlink(to);
    fail(error);
  }

 private:
  std::string path_;
  int descriptor_;
  bool renamed_ = false;
};

fs::path store(const fs::path& folder, const FileSave& file) {
  fs::create_directories(folder);
  Draft draft(folder);
  draft.write(file.bytes);

  const fs::path offered = file.name;
  fs::path path = folder / offered;
  for (int n = 2; !draft.publish_as(path); ++n) {
    path =
        folder / (offered.stem().string() + '-' + std::to_string(n) + offered.extension().string());
  }
  return path;
}

}  // namespace

fs::path users_pictures_folder() {
  const fs::path home = g_get_home_dir();
  const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  // Pointing an XDG folder at the home folder is the way to switch it off.
  return chosen && fs::path(chosen) / "" != home / "" ? chosen : home / "Pictures";
}

void PicturesFolder::save(const FileSave& file) {
  SaveOutcome outcome{folder_, {}};
  try {
    outcome.path = store(folder_, file);
  } catch (const std::system_error& error) {
    outcome.error = error.code();
  }
  report_(outcome);
}

}  // namespace quillora
