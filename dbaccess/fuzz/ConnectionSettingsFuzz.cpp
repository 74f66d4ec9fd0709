// The installation's settings file as anyone with access to it may leave it:
// reading never ends the process, and the connection string that the driver
// gets, read by the connection-string grammar on its own, holds every key
// once, only the keys the program writes, and the login values as set: no
// value can add or replace a key.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>

#include "dbaccess/CindralDBAccess.h"
#include "dbaccess/DBConnectionSettings.h"
#include "platform/fuzzing/FuzzFiles.h"
#include "platform/odbc/ConnectionString.h"
#include "platform/odbc/DBException.h"
#include "platform/odbc/Database.h"
#include "platform/odbc/Utf16.h"

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The grammar of an ODBC connection string: "key=value" parts separated by
// ';'; a value in braces runs to the first '}' that is not doubled ("}}"
// stands for '}') and may hold ';'. Nothing when a part has no '=' or a
// braced value is not closed; each key (any case) with its values in order.
std::optional<std::multimap<std::string, std::string>> ReadConnectionString(std::string_view text) {
  std::multimap<std::string, std::string> parts;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t equals = text.find('=', at);
    const std::size_t semicolon = text.find(';', at);
    if (equals == std::string_view::npos || equals > semicolon) {
      if (text.substr(at, semicolon - at).find_first_not_of(' ') != std::string_view::npos)
        return std::nullopt;
      if (semicolon == std::string_view::npos) break;
      at = semicolon + 1;
      continue;
    }
    const std::string key = Lower(text.substr(at, equals - at));
    std::string value;
    std::size_t end = equals + 1;
    if (end < text.size() && text[end] == '{') {
      for (++end;; ++end) {
        if (end >= text.size()) return std::nullopt;
        if (text[end] == '}') {
          if (end + 1 < text.size() && text[end + 1] == '}') {
            value += '}';
            ++end;
            continue;
          }
          break;
        }
        value += text[end];
      }
      ++end;
      if (end < text.size() && text[end] != ';') return std::nullopt;
    } else {
      end = std::min(text.find(';', end), text.size());
      value = std::string(text.substr(equals + 1, end - equals - 1));
    }
    parts.emplace(key, value);
    at = end + 1;
  }
  return parts;
}

// The keys that the program and the driver's canonical form write.
bool IsWrittenKey(const std::string& key) {
  static const char* const kKeys[] = {"driver",
                                      "server",
                                      "port",
                                      "database",
                                      "uid",
                                      "pwd",
                                      "encrypt",
                                      "sslmode",
                                      "pqopt",
                                      "trusted_connection",
                                      "servercertificate"};
  return std::any_of(std::begin(kKeys), std::end(kKeys), [&](const char* written) { return key == written; });
}

void Check(const std::string& connect, const CindralLib::DBConnectionSettings& settings) {
  const auto parts = ReadConnectionString(connect);
  if (!parts) std::abort();
  for (const auto& [key, value] : *parts) {
    if (!IsWrittenKey(key) || parts->count(key) != 1) std::abort();
  }
  const auto value = [&](const char* key) {
    const auto found = parts->find(key);
    return found == parts->end() ? std::string("<none>") : found->second;
  };
  if (value("uid") != settings.user || value("pwd") != settings.password || value("database") != "cindral")
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = platform::fuzzing::WriteFuzzFile("connection.ini", data, size);
  const std::optional<CindralLib::DBConnectionSettings> settings =
      CindralLib::DBConnectionSettings::Load(path);
  if (!settings) return 0;
  const std::string connect = CindralLib::CCindralDBAccess::FormatConnectionString(*settings);
  const std::string canonical = platform::odbc::CanonicalConnectionString(connect);
  Check(canonical, *settings);
  // The driver call counts the length in 16 bits: a longer string is refused
  // before any driver could see a prefix of it.
  if (platform::odbc::ToWide(canonical).size() > platform::odbc::Database::kMaxConnectionStringCharacters) {
    try {
      platform::odbc::Database database;
      database.OpenEx(connect);
      std::abort();
    } catch (const platform::odbc::DBException&) {
    }
  }
  return 0;
}
