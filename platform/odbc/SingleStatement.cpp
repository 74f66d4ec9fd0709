#include "platform/odbc/SingleStatement.h"

namespace platform::odbc {

bool HoldsOneStatement(std::string_view sql) {
  if (sql.find(';') == std::string_view::npos) return true;
  if (sql.find_first_of("\\$\"") != std::string_view::npos || sql.find("--") != std::string_view::npos ||
      sql.find("/*") != std::string_view::npos) {
    return false;
  }
  bool quoted = false;
  for (const char c : sql) {
    if (c == '\'') {
      quoted = !quoted;  // a doubled quote inside a text closes and reopens it
    } else if (c == ';' && !quoted) {
      return false;
    }
  }
  return true;
}

}  // namespace platform::odbc
