/*
 * Resolves the "Common Documents" name to a folder on an XDG desktop. The home folder comes from
 * HOME or, failing that, the password database. The XDG_PUBLICSHARE_DIR entry is read from
 * user-dirs.dirs under XDG_CONFIG_HOME or ~/.config, and home/Public is the fallback. Any other
 * name, or a missing home folder, gives empty text.
 */
#include "lumo/foundation/KnownFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace lumo::filesystem {
namespace {

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::string HomeFolder() {
  // A set HOME wins; an empty or unset HOME falls back to the password entry, and the result may
  // still be empty.
  std::string home = EnvironmentValue("HOME");
  if (home.empty()) {
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
      home = entry->pw_dir;
    }
  }
  return home;
}

// The value of one entry of user-dirs.dirs, which holds shell assignments of
// the form XDG_NAME_DIR="$HOME/Folder" or XDG_NAME_DIR="/absolute/folder".
std::string ReadUserDir(const std::string& entry, const std::string& home) {
  std::string configHome = EnvironmentValue("XDG_CONFIG_HOME");
  if (configHome.empty()) {
    configHome = home + "/.config";
  }
  // A missing file makes getline fail at once, so the entry reads as empty.
  std::ifstream file(configHome + "/user-dirs.dirs");
  const std::string prefix = entry + "=";
  std::string line;
  while (std::getline(file, line)) {
    // Only the first line that starts with "NAME=" is used.
    if (line.compare(0, prefix.size(), prefix) != 0) {
      continue;
    }
    std::string value = line.substr(prefix.size());
    // Quotes are stripped only when they are at both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    // With home "/home/u", "$HOME/Shared" becomes "/home/u/Shared".
    if (value.compare(0, 5, "$HOME") == 0) {
      value = home + value.substr(5);
    }
    // An empty or relative value gives empty text, so the caller falls back to home/Public.
    return value.empty() || value.front() != '/' ? std::string() : value;
  }
  return {};
}

}  // namespace

std::string FindKnownFolder(const std::string& valueName) {
  if (valueName != "Common Documents") {
    return {};
  }
  const std::string home = HomeFolder();
  if (home.empty()) {
    return {};
  }
  const std::string configured = ReadUserDir("XDG_PUBLICSHARE_DIR", home);
  return configured.empty() ? home + "/Public" : configured;
}

}  // namespace lumo::filesystem
