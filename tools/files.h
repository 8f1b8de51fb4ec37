/*
 * Reads a whole file as text, which comes out empty if the file cannot be opened, and keeps a
 * temporary folder for as long as its owner lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quillora {

inline std::string contents(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

struct ScratchFolder {
  ScratchFolder() {
    // mkdtemp replaces the X's in place, so `name` then holds the real path.
    std::string name = std::filesystem::temp_directory_path() / "quillora-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path = name;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
};

}  // namespace quillora
