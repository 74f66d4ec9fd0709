#pragma once
// The folders that the host program reports to its plug-ins, laid out from
// where the program itself lies: the host's folder, its add-ins folder
// "chooks/" below it, and the user's data folder.

#include <map>
#include <string>

namespace platform::mastercam {

// Folder kind to path (each ending in "/") for a host program in `hostFolder`.
std::map<int, std::string> HostFoldersFor(const std::string& hostFolder);

}  // namespace platform::mastercam
