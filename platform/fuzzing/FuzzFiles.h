#pragma once
// Files for fuzz targets whose readers take a path: one private folder per
// fuzzing process, removed when the process ends.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform::fuzzing {

// The process's folder for input files.
inline const std::filesystem::path& FuzzFolder() {
  struct Folder {
    Folder() {
      std::string pattern = (std::filesystem::temp_directory_path() / "cindral-fuzz-XXXXXX").string();
      if (::mkdtemp(pattern.data()) == nullptr) std::abort();
      path = pattern;
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
  };
  static const Folder folder;
  return folder.path;
}

// The full path of `name` in the folder, with nothing there (a file or
// folder of an earlier input is removed).
inline std::string FreshFuzzPath(const std::string& name) {
  const std::filesystem::path path = FuzzFolder() / name;
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
  return path.string();
}

// Writes the input as file `name` in the folder and returns its full path.
inline std::string WriteFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = FreshFuzzPath(name);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

}  // namespace platform::fuzzing
