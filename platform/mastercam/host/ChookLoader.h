#pragma once
// A plug-in (C-Hook) loaded into the host: its file opened, its version
// asked, its command run.

#include <string>

namespace platform::mastercam {

// The host version number handed to m_version.
inline constexpr int kHostVersion = 2300;

class ChookLoader {
 public:
  // Opens the plug-in file and asks m_version with the host version. Check
  // IsLoaded; Error says why not.
  explicit ChookLoader(const std::string& file);
  ~ChookLoader();
  ChookLoader(const ChookLoader&) = delete;
  ChookLoader& operator=(const ChookLoader&) = delete;

  bool IsLoaded() const { return main_ != nullptr; }
  const std::string& Error() const { return error_; }
  // m_version's answer.
  int Version() const { return version_; }
  // Runs the command (m_main); its result.
  int RunCommand();

 private:
  void* handle_ = nullptr;
  int (*main_)(void*) = nullptr;
  int version_ = 0;
  std::string error_;
};

}  // namespace platform::mastercam
