#pragma once
// The ODBC drivers registered with the driver manager (odbcinst.ini here).

#include <optional>
#include <string>

namespace platform::odbc {

// The library file of the driver registered under `name` ("PostgreSQL
// Unicode"; braces around the name, as in a connection string, are ignored),
// when that driver is registered and its library file exists. A bare library
// name is looked for where the driver manager loads driver modules from (its
// own folder's "odbc" folder, then its own folder), then by the system's
// library search.
std::optional<std::string> FindDriverLibrary(const std::string& name);

}  // namespace platform::odbc
