#pragma once

#include <filesystem>
#include <functional>
#include <system_error>

#include "platform/file_saver.h"

namespace quillora {

struct SaveOutcome {
  std::filesystem::path path;  // the new file, or the folder that would not take it
  std::error_code error;
};

// The XDG Pictures folder, else Pictures in the home folder.
std::filesystem::path users_pictures_folder();

// Saves into one folder. A file appears whole or not at all, and never replaces another.
class PicturesFolder : public FileSaver {
 public:
  using Report = std::function<void(const SaveOutcome&)>;

  PicturesFolder(std::filesystem::path folder, Report report)
      : folder_(std::move(folder)), report_(std::move(report)) {}

  bool permission_granted() const override { return true; }
  void request_permission(Answer answer) override { answer(true); }
  void save(const FileSave& file) override;

 private:
  std::filesystem::path folder_;
  Report report_;
};

}  // namespace quillora
