#pragma once
// Whether the catalogue's database driver is installed on this computer.

#include <string>

namespace chook {

// The connection settings that the browser in the installation folder
// `folder` reads: the file named by CINDRAL_DB_SETTINGS, else
// "connection.ini" in that folder.
std::string InstallationSettingsFile(const std::string& folder);

// True when the ODBC driver that those settings name (the default driver when
// they cannot be read) is registered with the driver manager and its library
// file exists.
bool IsDatabaseDriverInstalled(const std::string& folder);

}  // namespace chook
