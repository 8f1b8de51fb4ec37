#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/file_saver.h"

namespace quillora {

// What keeps a photo from being saved before any file is touched.
enum class PhotoError { no_home = 1, not_taken };

}  // namespace quillora

template <>
struct std::is_error_code_enum<quillora::PhotoError> : std::true_type {};

namespace quillora {

const std::error_category& photo_category();
inline std::error_code make_error_code(PhotoError error) {
  return {static_cast<int>(error), photo_category()};
}

struct SaveOutcome {
  std::filesystem::path path;  // the new file, or the folder that would not take it
  std::error_code error;
};

// The XDG Pictures folder, else Pictures in the home folder. Nothing if the home folder is given
// as an empty or relative path, which would only point into the folder that the game started in.
std::optional<std::filesystem::path> users_pictures_folder();

// Saves into one folder, on a thread of its own. A file appears whole or not at all, never
// replaces another, and takes the number after the highest of its name that the folder holds.
class PicturesFolder : public FileSaver {
 public:
  // Called on the saving thread.
  using Report = std::function<void(const SaveOutcome&)>;
  // How a finished file takes its name. `best` falls back on a claim where a folder allows neither
  // a rename that replaces nothing nor links; `by_claim` goes straight to it, as the tests need.
  enum class Naming { best, by_claim };

  PicturesFolder(std::optional<std::filesystem::path> folder, Report report,
                 Naming naming = Naming::best);
  // Finishes every save that it was given.
  ~PicturesFolder() override;

  bool permission_granted() const override { return true; }
  void request_permission(Answer answer) override { answer(true); }
  // Returns at once.
  void save(const FileSave& file) override;

 private:
  void work(const std::stop_token& stop);

  const std::optional<std::filesystem::path> folder_;
  const Report report_;
  const Naming naming_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<FileSave> waiting_;
  std::jthread worker_;  // last, so that it stops before the rest goes
};

}  // namespace quillora
