/*
 * Reads the installation's connection settings for the ODBC driver name, falls back to the default
 * name when they cannot be loaded, and reports the driver present when its library can be found.
 */
#include "chook/DriverCheck.h"

#include <cstdlib>
#include <optional>

#include "dbaccess/DBConnectionSettings.h"
#include "platform/odbc/DriverRegistry.h"

namespace chook {

using CindralLib::DBConnectionSettings;

std::string InstallationSettingsFile(const std::string& folder) {
  const char* named = std::getenv(DBConnectionSettings::kPathVariable);
  // An empty variable counts as unset.
  return named != nullptr && *named != '\0' ? std::string(named) : folder + DBConnectionSettings::kFileName;
}

bool IsDatabaseDriverInstalled(const std::string& folder) {
  const std::optional<DBConnectionSettings> settings =
      DBConnectionSettings::Load(InstallationSettingsFile(folder));
  const std::string driver = settings ? settings->driver : DBConnectionSettings::kDefaultDriver;
  return platform::odbc::FindDriverLibrary(driver).has_value();
}

}  // namespace chook
