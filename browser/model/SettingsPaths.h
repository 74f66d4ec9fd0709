#pragma once
// Where the browser keeps its settings: the folder of its own program file.
// The current directory plays no part.

#include <string>

namespace browser {

// The folder of the running program file, without a trailing separator.
std::string SettingsFolder();

// The settings folder joined with the file name `ini.txt` / `bini.txt`.
std::string IniFilePath();
std::string BoostIniFilePath();

}  // namespace browser
