#pragma once
// The platform's known folders by their Windows shell-folder names.

#include <string>

namespace lumo::filesystem {

// The folder of that shell-folder name, or an empty text when the name is
// unknown or the folder cannot be found. "Common Documents" is the desktop's
// public share folder (XDG_PUBLICSHARE_DIR of the user's user-dirs.dirs,
// $HOME/Public by default), the folder a person shares files from.
std::string FindKnownFolder(const std::string& valueName);

}  // namespace lumo::filesystem
