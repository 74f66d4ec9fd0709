/*
 * Parses ODBC connection strings into key/value pairs, rewrites them for a PostgreSQL driver and
 * writes them back with quoting. CanonicalConnectionString and ConnectionStringValue share Parse.
 * ForPostgreSql maps SQL Server keys and gathers libpq settings into a single pqopt value. Quote
 * picks the bracing for each key as the string is written back.
 */
#include "platform/odbc/ConnectionString.h"

#include "platform/odbc/Database.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace platform::odbc {
namespace {

using Part = std::pair<std::string, std::string>;

// Only space, tab, CR and LF count as blanks.
std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Only letter case is ignored; the cast to unsigned char keeps bytes above 127 valid arguments for
// tolower.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Tries every position in turn; an empty word matches at position 0, so it is always found.
bool ContainsNoCase(std::string_view text, std::string_view word) {
  for (size_t at = 0; at + word.size() <= text.size(); ++at) {
    if (EqualsNoCase(text.substr(at, word.size()), word)) return true;
  }
  return false;
}

// Splits at ';' outside braces; a braced value "{...}" may hold ';' and "}}".
std::vector<Part> Parse(std::string_view connect) {
  std::vector<Part> parts;
  size_t at = 0;
  while (at < connect.size()) {
    const size_t equals = connect.find('=', at);
    const size_t semicolon = connect.find(';', at);
    // Text with no '=' before the next ';' becomes a key with an empty value when it is not blank:
    // "A;B=1" gives ("A", "") and ("B", "1").
    if (equals == std::string_view::npos || (semicolon != std::string_view::npos && semicolon < equals)) {
      const size_t end = semicolon == std::string_view::npos ? connect.size() : semicolon;
      if (!Trim(connect.substr(at, end - at)).empty())
        parts.emplace_back(Trim(connect.substr(at, end - at)), "");
      at = end + 1;
      continue;
    }
    const std::string key(Trim(connect.substr(at, equals - at)));
    size_t valueStart = equals + 1;
    while (valueStart < connect.size() && connect[valueStart] == ' ') ++valueStart;
    std::string value;
    size_t end;
    if (valueStart < connect.size() && connect[valueStart] == '{') {
      // Braced: runs to the first '}' not doubled; keeps the braces off.
      size_t i = valueStart + 1;
      for (; i < connect.size(); ++i) {
        if (connect[i] == '}') {
          // A doubled "}}" is one literal '}': "{a}}b}" gives "a}b". A brace that is never closed
          // runs to the end of the string, taking any later ';' into the value.
          if (i + 1 < connect.size() && connect[i + 1] == '}') {
            value += '}';
            ++i;
            continue;
          }
          break;
        }
        value += connect[i];
      }
      // Text between the closing brace and the next ';' is dropped: "{x}y;" gives "x". When the
      // brace was never closed, i equals the size and no ';' is found.
      end = connect.find(';', std::min(i, connect.size()));
      if (end == std::string_view::npos) end = connect.size();
    } else {
      end = semicolon == std::string_view::npos ? connect.size() : semicolon;
      value = std::string(Trim(connect.substr(valueStart, end - valueStart)));
    }
    // A part with an empty key, such as "=v", is dropped.
    if (!key.empty()) parts.emplace_back(key, value);
    at = end + 1;
  }
  return parts;
}

// `value` in braces with "}" doubled, so nothing in it can end the value early.
std::string BracedValue(const std::string& value) {
  std::string quoted = "{";
  for (const char c : value) {
    quoted += c;
    // Example: "a}b" becomes "{a}}b}".
    if (c == '}') quoted += '}';
  }
  return quoted + "}";
}

std::string Quote(const std::string& key, const std::string& value) {
  if (EqualsNoCase(key, "Driver")) return BracedValue(value);
  // The driver's pass-through options are always braced, as its manual writes them.
  if (EqualsNoCase(key, "pqopt") && value.find_first_of(";{}") == std::string::npos) return "{" + value + "}";
  return QuoteValue(value);
}

// A libpq option value in single quotes, as the driver's pass-through expects.
std::string LibpqValue(const std::string& value) {
  std::string quoted = "'";
  for (const char c : value) {
    // Quotes and backslashes get a backslash in front: it's becomes 'it\'s'.
    if (c == '\'' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "'";
}

std::vector<Part> ForPostgreSql(const std::vector<Part>& parts) {
  std::vector<Part> out;
  std::vector<std::string> libpqOptions;
  for (const auto& [key, value] : parts) {
    if (EqualsNoCase(key, "SERVER")) {
      // Splits at the last comma: "db,5432" gives Server=db and Port=5432.
      const size_t comma = value.rfind(',');
      if (comma == std::string::npos) {
        out.emplace_back("Server", value);
      } else {
        out.emplace_back("Server", std::string(Trim(std::string_view(value).substr(0, comma))));
        out.emplace_back("Port", std::string(Trim(std::string_view(value).substr(comma + 1))));
      }
    } else if (EqualsNoCase(key, "Encrypt")) {
      const bool on =
          EqualsNoCase(value, "yes") || EqualsNoCase(value, "true") || EqualsNoCase(value, "mandatory");
      // Any other Encrypt value, such as "no" or "optional", gives SSLmode=disable.
      out.emplace_back("SSLmode", on ? "verify-full" : "disable");
    } else if (EqualsNoCase(key, "ServerCertificate")) {
      libpqOptions.push_back("sslrootcert=" + LibpqValue(value));
    } else if (EqualsNoCase(key, "Trusted_Connection")) {
      continue;  // only SQL Server knows Windows logins
    } else {
      out.emplace_back(key, value);
    }
  }
  // A server that vanishes between statements is noticed by the keepalives.
  libpqOptions.push_back("keepalives=1 keepalives_idle=" + std::to_string(Database::kKeepaliveIdleSeconds) +
                         " keepalives_interval=" + std::to_string(Database::kKeepaliveIntervalSeconds) +
                         " keepalives_count=" + std::to_string(Database::kKeepaliveCount));
  // Read-only on the server's side too, whatever the login may do.
  libpqOptions.push_back("options='-c default_transaction_read_only=on'");
  if (!libpqOptions.empty()) {
    std::string joined;
    // The options are joined by single spaces into one pqopt value.
    for (const std::string& option : libpqOptions) joined += (joined.empty() ? "" : " ") + option;
    out.emplace_back("pqopt", joined);
  }
  return out;
}

}  // namespace

std::string CanonicalConnectionString(std::string_view connect) {
  std::vector<Part> parts = Parse(connect);
  // The driver name is read from the raw string; the PostgreSQL rewrite is chosen when it contains
  // "PostgreSQL", ignoring case.
  const std::string driver = ConnectionStringValue(connect, "Driver");
  if (ContainsNoCase(driver, "PostgreSQL")) parts = ForPostgreSql(parts);
  std::string out;
  for (const auto& [key, value] : parts) {
    // Every part is followed by ';', so the result ends with ';'. An empty input gives an empty
    // string.
    out += key + "=" + Quote(key, value) + ";";
  }
  return out;
}

std::string QuoteValue(const std::string& value) {
  if (value.find_first_of(";{}") == std::string::npos) return value;
  return BracedValue(value);
}

std::string QuoteDriver(const std::string& driver) {
  // "{PostgreSQL Unicode}" keeps its braces. "{x" has no closing brace, so it is braced as a whole
  // and gives "{{x}".
  if (driver.size() >= 2 && driver.front() == '{' && driver.back() == '}') {
    return BracedValue(driver.substr(1, driver.size() - 2));
  }
  return BracedValue(driver);
}

std::string ConnectionStringValue(std::string_view connect, std::string_view key) {
  for (const auto& [k, v] : Parse(connect)) {
    // When a key appears more than once, the first occurrence wins.
    if (EqualsNoCase(k, key)) return v;
  }
  return {};
}

}  // namespace platform::odbc
