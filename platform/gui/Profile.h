#pragma once
// The application profile: where a program keeps its settings between runs (the registry
// below the program's key on Windows). Here it is one wxFileConfig per program, a per-user
// file:
//
//   $XDG_CONFIG_HOME (default ~/.config) / <vendor> / <app>.ini
//
// <vendor> is the program's registry-key text (for example "Velk"); a program without one
// gets <app>.ini directly in the folder. The profile is installed as wx's process-wide
// config (wxConfigBase::Set), so a shared library in the same process (libNorq) reads and
// writes the profile of the program that loaded it.
//
// Use: a program calls OpenApplicationProfile("Velk", "cindralVelk") once, after wx has
// started; the GUI test main opens a throw-away profile for every test program. Anyone then
// calls GetProfileString / WriteProfileString with a section and an entry name.
// User-interface thread only. All texts are UTF-8.

#include <filesystem>
#include <string>

#include "platform/gui/GuiApi.h"

namespace platform::gui {

// The file that holds the profile of program `appName` under `vendorName`.
PLATFORM_GUI_API std::filesystem::path ProfileFilePath(const std::string& vendorName,
                                                       const std::string& appName);

// Opens the profile of a program and makes it the process-wide profile; also sets wx's
// vendor and application names. Replaces (and flushes) a profile opened before.
PLATFORM_GUI_API void OpenApplicationProfile(const std::string& vendorName, const std::string& appName);

// Opens the profile kept in `file` (tests and tools) and makes it the process-wide profile.
PLATFORM_GUI_API void OpenProfileFile(const std::filesystem::path& file);

// Flushes and closes the process-wide profile; reads then give their defaults and writes fail.
PLATFORM_GUI_API void CloseProfile();

// Entry `entry` of section `section`, or `defaultValue` when there is none.
PLATFORM_GUI_API std::string GetProfileString(const std::string& section, const std::string& entry,
                                              const std::string& defaultValue);

// Stores the entry and writes the file at once. False when no profile is open or the file
// cannot be written.
PLATFORM_GUI_API bool WriteProfileString(const std::string& section, const std::string& entry,
                                         const std::string& value);

// Integer entries, stored as decimal text.
PLATFORM_GUI_API int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue);
PLATFORM_GUI_API bool WriteProfileInt(const std::string& section, const std::string& entry, int value);

}  // namespace platform::gui
