#include "platform/odbc/SingleStatement.h"

#include <initializer_list>

namespace platform::odbc {
namespace {

// What could make a reader of the text see texts other than plain '...' ones.
bool HoldsOtherQuoting(std::string_view sql) { return sql.find_first_of("\\$\"") != std::string_view::npos; }

bool HoldsCommentOpener(std::string_view sql) {
  return sql.find("--") != std::string_view::npos || sql.find("/*") != std::string_view::npos;
}

// True when one of `marks` begins outside the plain '...' texts of `sql`.
bool HoldsOutsidePlainTexts(std::string_view sql, std::initializer_list<std::string_view> marks) {
  bool quoted = false;
  for (std::size_t at = 0; at < sql.size(); ++at) {
    if (sql[at] == '\'') {
      quoted = !quoted;  // a doubled quote inside a text closes and reopens it
      continue;
    }
    if (quoted) continue;
    for (const std::string_view mark : marks) {
      if (sql.substr(at).starts_with(mark)) return true;
    }
  }
  return false;
}

}  // namespace

bool HoldsOneStatement(std::string_view sql) {
  if (sql.find(';') == std::string_view::npos) return true;
  if (HoldsOtherQuoting(sql) || HoldsCommentOpener(sql)) return false;
  return !HoldsOutsidePlainTexts(sql, {";"});
}

bool IsReadToItsEnd(std::string_view sql) {
  if (sql.find('\0') != std::string_view::npos) return false;
  if (!HoldsCommentOpener(sql)) return true;
  if (HoldsOtherQuoting(sql)) return false;
  return !HoldsOutsidePlainTexts(sql, {"--", "/*"});
}

}  // namespace platform::odbc
