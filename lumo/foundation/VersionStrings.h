#pragma once
// The version strings that the build embeds in every binary of the project.

#include <map>
#include <string>
#include <vector>

#include "lumo/foundation/Path.h"

namespace lumo::os {

// Version-string name ("ProductName", "FileVersion", ...) to its value.
using VersionStrings = std::map<std::string, std::string>;

// The string blocks a binary may hold: Japanese and English, both Unicode.
inline constexpr const char* JapaneseVersionBlock = "041104b0";
inline constexpr const char* EnglishVersionBlock = "040904b0";

// The ELF section in which the build puts the blocks. Its content is a run of
// records "block\0name\0value\0", in UTF-8.
inline constexpr const char* VersionSectionName = ".cindral_version";

// True when the primary language of the user's interface language is Japanese
// (the language that messages would be shown in: LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, in the order gettext reads them).
bool IsJapaneseUserInterface();

// The block of the user's interface language: the Japanese one for a Japanese
// interface, otherwise the English one. No other block is tried.
std::string UserInterfaceVersionBlock();

// The strings of that block in the file: FileDescription, FileVersion,
// ProductName, ProductVersion, LegalCopyright, CompanyName, InternalName and
// OriginalFilename, as far as the block holds them. An empty map for a file
// that cannot be read, is no ELF file or holds no version strings.
VersionStrings ReadVersionStrings(const lumo::filesystem::Path& path);

// The string blocks the file holds, each once, in the order of the file (the
// translations of a Windows version resource); empty for a file that cannot
// be read, is no ELF file or holds no version strings.
std::vector<std::string> ReadVersionBlocks(const lumo::filesystem::Path& path);

// The strings of `block` in the file, as ReadVersionStrings gives them.
VersionStrings ReadVersionStrings(const lumo::filesystem::Path& path, const std::string& block);

}  // namespace lumo::os
