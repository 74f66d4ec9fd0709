#pragma once
// The installation's settings for the catalogue connection.

#include <optional>
#include <string>

namespace CindralLib {

// Read from the installation's settings file, a text file of "key=value"
// lines (blank lines and lines starting with '#' or ';' are ignored):
//   driver={PostgreSQL Unicode}      optional, the ODBC driver in braces
//   server=host,port                 the port may be left off (1433)
//   user=login
//   password=secret
//   servercertificate=file           optional, the certificate that the
//                                    server's must chain to (relative to the
//                                    settings file's folder)
// The file lies beside the programs as "connection.ini"; the environment
// variable CINDRAL_DB_SETTINGS names another one. It holds a password: it is
// never logged, and its values never appear in a message.
struct DBConnectionSettings {
  static constexpr const char* kDefaultDriver = "{SQL Server Native Client 11.0}";
  static constexpr const char* kDefaultPort = "1433";
  static constexpr const char* kFileName = "connection.ini";
  static constexpr const char* kPathVariable = "CINDRAL_DB_SETTINGS";

  std::string driver = kDefaultDriver;
  std::string server;  // "host,port"
  std::string user;
  std::string password;
  std::string serverCertificate;  // full path, or empty

  // The settings file of this installation.
  static std::string Path();

  // The settings of `path`; nothing when the file is missing or unreadable,
  // or is malformed: a line that is not "key=value", an unknown or repeated
  // key, no server, or no user or password line (either may be empty).
  static std::optional<DBConnectionSettings> Load(const std::string& path);
};

}  // namespace CindralLib
