#pragma once
// A fresh folder of its own for one test's files (readable by the owner alone), removed with
// everything in it when the object ends; and the two helpers that put bytes into its files and
// read them back.

#include <filesystem>
#include <string>

namespace platform::testing {

class TemporaryFolder {
 public:
  // Creates "<temporary folder>/<prefix>-XXXXXX"; throws std::filesystem::filesystem_error when
  // it cannot.
  explicit TemporaryFolder(const std::string& prefix = "cindral-test");
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }
  // The path of `name` inside the folder, as text.
  std::string File(const std::string& name) const { return (path / name).string(); }

 private:
  std::filesystem::path path;
};

// The whole content of the file at `path`; empty when it cannot be read.
std::string ReadBytes(const std::string& path);

// Writes `bytes` as the whole content of the file at `path`.
void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace platform::testing
