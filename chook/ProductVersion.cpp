/*
 * Reads the ProductVersion string from the first version block of the plug-in's own file, found
 * through the path kept at load time, and strips its blanks for the browser.
 */
#include "chook/ProductVersion.h"

#include <algorithm>
#include <vector>

#include "chook/ModuleInstance.h"
#include "lumo/foundation/VersionStrings.h"

namespace chook {

std::string GetModuleProductVersion() {
  const lumo::filesystem::Path file(ModuleFilePath());
  if (file.IsEmpty()) {
    return kNoVersion;
  }
  const std::vector<std::string> blocks = lumo::os::ReadVersionBlocks(file);
  if (blocks.empty()) {
    return kNoVersion;
  }
  const lumo::os::VersionStrings strings = lumo::os::ReadVersionStrings(file, blocks.front());
  const auto found = strings.find("ProductVersion");
  return found == strings.end() ? kNoVersion : found->second;
}

std::string VersionTextForBrowser() {
  std::string version = GetModuleProductVersion();
  // Erase-remove drops every space, so "1, 2, 3" becomes "1,2,3".
  version.erase(std::remove(version.begin(), version.end(), ' '), version.end());
  return version;
}

}  // namespace chook
