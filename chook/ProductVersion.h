#pragma once
// The plug-in's own version, as the browser's title shows it.

#include <string>

namespace chook {

inline constexpr const char* kNoVersion = "noget_version";

// The ProductVersion string of the plug-in file's first version block, or
// "noget_version" when the file, its version strings, its first block or that
// block's ProductVersion cannot be read.
std::string GetModuleProductVersion();

// The version handed to the browser: GetModuleProductVersion without blanks.
std::string VersionTextForBrowser();

}  // namespace chook
