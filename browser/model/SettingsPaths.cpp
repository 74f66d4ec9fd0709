#include "browser/model/SettingsPaths.h"

#include <filesystem>
#include <system_error>

namespace browser {

std::string SettingsFolder() {
  // The running program's file, as the kernel reports it.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return ".";
  return program.parent_path().string();
}

std::string IniFilePath() { return (std::filesystem::path(SettingsFolder()) / "ini.txt").string(); }

std::string BoostIniFilePath() { return (std::filesystem::path(SettingsFolder()) / "bini.txt").string(); }

}  // namespace browser
