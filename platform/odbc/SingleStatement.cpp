#include "platform/odbc/SingleStatement.h"

#include <initializer_list>

namespace platform::odbc {
namespace {

using Marks = std::initializer_list<std::string_view>;

constexpr std::size_t kUnsure = std::string_view::npos;

bool StartsWithOneOf(std::string_view text, Marks marks) {
  for (const std::string_view mark : marks) {
    if (text.starts_with(mark)) return true;
  }
  return false;
}

bool HoldsOneOf(std::string_view text, Marks marks) {
  for (const std::string_view mark : marks) {
    if (text.find(mark) != std::string_view::npos) return true;
  }
  return false;
}

// A character that continues a name or a number: a letter, a digit, '_', '$' or any byte of a
// character outside ASCII.
bool ContinuesAWord(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '$' ||
         u >= 0x80;
}

// True when the text opened by the quote at `open` is an escape string for every reader: an
// upper-case E that begins a word. The driver takes a lower-case e for a plain text, and any E
// at the end of a word for an escape string's; the server does neither.
bool OpensAnEscapeString(std::string_view sql, std::size_t open) {
  return open >= 1 && sql[open - 1] == 'E' && (open == 1 || !ContinuesAWord(sql[open - 2]));
}

// Where the quoted text that begins at `open` ends (one past its closing quote; the end of
// `sql` when it is not closed), or kUnsure when readers may place its end differently. In a
// plain text a backslash escapes the next character only when standard_conforming_strings is
// off, which any statement of the session may set: the text must end in the same place either
// way. So a backslash and the character after it are passed over together (the same under both
// readings, as that character is no quote), and a backslash before a quote is unsure. The
// driver reads a doubled quote as a text that ends and one that begins: past it, an escape
// string is read as a plain text.
std::size_t EndOfText(std::string_view sql, std::size_t open) {
  bool escapes = OpensAnEscapeString(sql, open);
  for (std::size_t at = open + 1; at < sql.size(); ++at) {
    if (sql[at] == '\'') {
      if (at + 1 == sql.size() || sql[at + 1] != '\'') return at + 1;
      ++at;
      escapes = false;
    } else if (sql[at] == '\\') {
      if (at + 1 < sql.size() && sql[at + 1] == '\'' && !escapes) return kUnsure;
      ++at;
    }
  }
  return sql.size();
}

// Where the quoted name that begins at `open` ends; a doubled quote in it reads alike as one
// character or as a name that ends and one that begins.
std::size_t EndOfName(std::string_view sql, std::size_t open) {
  const std::size_t close = sql.find('"', open + 1);
  return close == std::string_view::npos ? sql.size() : close + 1;
}

// True when one of `marks` may begin outside the quoted texts and names of `sql` for one of its
// readers (the driver's scanner and the server's). From where they may disagree on what follows
// (a dollar sign, which may open a dollar-quoted text; a comment; a text whose end is unsure),
// the rest of the statement counts as outside.
bool MayHoldOutsideQuotes(std::string_view sql, Marks marks) {
  std::size_t at = 0;
  while (at < sql.size()) {
    const std::string_view rest = sql.substr(at);
    if (StartsWithOneOf(rest, marks)) return true;
    if (sql[at] == '\'' || sql[at] == '"') {
      at = sql[at] == '\'' ? EndOfText(sql, at) : EndOfName(sql, at);
      if (at == kUnsure) return HoldsOneOf(rest, marks);
    } else if (StartsWithOneOf(rest, {"$", "--", "/*"})) {
      return HoldsOneOf(rest, marks);
    } else {
      ++at;
    }
  }
  return false;
}

}  // namespace

bool HoldsOneStatement(std::string_view sql) { return !MayHoldOutsideQuotes(sql, {";"}); }

bool IsReadToItsEnd(std::string_view sql) {
  return sql.find('\0') == std::string_view::npos && !MayHoldOutsideQuotes(sql, {"--", "/*"});
}

}  // namespace platform::odbc
