#pragma once
// Conversion between UTF-8 and the driver manager's wide characters (UTF-16).

#include <sql.h>

#include <string>
#include <string_view>

namespace platform::odbc {

using WideString = std::basic_string<SQLWCHAR>;

// UTF-8 to UTF-16; an invalid byte becomes U+FFFD.
WideString ToWide(std::string_view utf8);

// UTF-16 to UTF-8, appended to `out`; a lone surrogate becomes U+FFFD.
void AppendUtf8(const SQLWCHAR* wide, size_t length, std::string& out);

inline std::string ToUtf8(const WideString& wide) {
  std::string out;
  AppendUtf8(wide.data(), wide.size(), out);
  return out;
}

}  // namespace platform::odbc
