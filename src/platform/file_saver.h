#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quillora {

struct FileSave {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

class FileSaver {
 public:
  using Answer = std::function<void(bool granted)>;

  virtual ~FileSaver() = default;

  virtual bool permission_granted() const = 0;
  // Keeps `answer` until it has been given, even if the request throws.
  virtual void request_permission(Answer answer) = 0;
  // Never throws: telling the player how it went is the service's own business.
  virtual void save(const FileSave& file) = 0;
};

}  // namespace quillora
