#include "browser/model/SettingsPaths.h"

#include <filesystem>

#include "platform/process/ModulePath.h"

namespace browser {

std::string SettingsFolder() {
  const std::string program = platform::process::ProgramPath();
  // Without a program path the working directory is the best guess left.
  if (program.empty()) return ".";
  return std::filesystem::path(program).parent_path().string();
}

std::string IniFilePath() { return (std::filesystem::path(SettingsFolder()) / "ini.txt").string(); }

std::string BoostIniFilePath() { return (std::filesystem::path(SettingsFolder()) / "bini.txt").string(); }

}  // namespace browser
