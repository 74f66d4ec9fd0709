/*
 * Lays out the host's folder map from the program's own folder and the user's XDG data folder.
 */
#include "platform/mastercam/host/HostFolders.h"

#include <cstdlib>

#include "platform/mastercam/Application.h"

namespace platform::mastercam {
namespace {

std::string WithSeparator(std::string path) {
  // Adds "/" only when missing, so "/opt/cam" and "/opt/cam/" both give "/opt/cam/"; an empty path
  // gives "/".
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// The user's data folder of the host, as the XDG base directories place it.
std::string UserDataFolder() {
  // An empty XDG_DATA_HOME counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
    return WithSeparator(data) + "mastercam/";
  }
  const char* home = std::getenv("HOME");
  // With HOME unset the folder becomes "/.local/share/mastercam/".
  return WithSeparator(home != nullptr ? home : "") + ".local/share/mastercam/";
}

}  // namespace

std::map<int, std::string> HostFoldersFor(const std::string& hostFolder) {
  const std::string host = WithSeparator(hostFolder);
  return {{kMcFolderInstallation, host},
          {kMcFolderUserData, UserDataFolder()},
          {kMcFolderAddIns, host + "chooks/"}};
}

}  // namespace platform::mastercam
