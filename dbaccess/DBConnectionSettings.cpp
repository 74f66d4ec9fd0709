/*
 * Finds and parses the installation's connection settings file. Path takes the file from the
 * environment variable, or else from beside the running program. Load reads the file line by line
 * into a map of lower-cased keys and refuses the whole file on any malformed, unknown or repeated
 * line. It then fills a DBConnectionSettings, appending the default port when none is given and
 * resolving a relative certificate path against the settings file's own folder.
 */
#include "dbaccess/DBConnectionSettings.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>

#include "platform/process/ModulePath.h"

namespace CindralLib {
namespace {

// The casts to unsigned char keep isspace and tolower defined for bytes above 127, such as those
// of a UTF-8 value.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string DBConnectionSettings::Path() {
  // A variable that is set but empty counts as unset and falls through to the program's folder.
  if (const char* path = std::getenv(kPathVariable); path != nullptr && *path != '\0') return path;
  const std::string program = platform::process::ProgramPath();
  // When the program path is unknown, the bare file name is returned, which resolves against the
  // current directory.
  return (program.empty() ? std::filesystem::path(kFileName)
                          : std::filesystem::path(program).parent_path() / kFileName)
      .string();
}

std::optional<DBConnectionSettings> DBConnectionSettings::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::map<std::string, std::string> values;
  std::string line;
  while (std::getline(in, line)) {
    const std::string_view text = Trim(line);
    // Comment and blank lines are tested after trimming, so an indented '#' line is still a
    // comment.
    if (text.empty() || text.front() == '#' || text.front() == ';') continue;
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string key = Lower(Trim(text.substr(0, equals)));
    if (key != "driver" && key != "server" && key != "user" && key != "password" &&
        key != "servercertificate") {
      return std::nullopt;
    }
    // Only the first '=' splits the line, so "password= a=b " stores "a=b". emplace fails on a
    // second line with the same key, which refuses the file.
    if (!values.emplace(key, Trim(text.substr(equals + 1))).second) return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  // contains lets user and password be empty, while operator[] inserts an empty server entry that
  // is then refused.
  if (!values.contains("user") || !values.contains("password") || values["server"].empty()) {
    return std::nullopt;
  }
  DBConnectionSettings settings;
  if (!values["driver"].empty()) settings.driver = values["driver"];
  settings.server = values["server"];
  // "db.local" becomes "db.local,1433"; "db.local,5432" is kept as it is.
  if (settings.server.find(',') == std::string::npos) settings.server += std::string(",") + kDefaultPort;
  settings.user = values["user"];
  settings.password = values["password"];
  if (const std::string& certificate = values["servercertificate"]; !certificate.empty()) {
    const std::filesystem::path file(certificate);
    // With the settings at /opt/app/connection.ini, "servercertificate=ca.pem" gives
    // /opt/app/ca.pem.
    settings.serverCertificate =
        (file.is_absolute() ? file : std::filesystem::path(path).parent_path() / file).string();
  }
  return settings;
}

}  // namespace CindralLib
