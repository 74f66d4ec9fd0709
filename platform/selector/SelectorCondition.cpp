/*
 * Turns a SelectorChoice into the where clause the browser appends to its tool statement, and
 * parses maker.txt lines into maker entries. Each chosen field adds one " and ..." term after
 * "where 1 = 1", so any subset of fields gives valid SQL. Numbers are written as integers or as
 * the shortest double text. The name fragment passes first through ContainsPattern and then
 * through QuoteSqlString.
 */
#include "platform/selector/SelectorCondition.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace platform::selector {

namespace {

// The shortest text that reads back as the same double, in the C locale.
std::string NumberText(double value) {
  char buffer[64];
  // Without a format, to_chars gives the shortest text that reads back as the same double: 0.5
  // gives "0.5" and 12 gives "12", where std::to_string would give "12.000000".
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// A LIKE pattern that matches `fragment` anywhere, with '!' escaping the characters that
// LIKE would read as a pattern (the bracket is one on some servers).
std::string ContainsPattern(std::string_view fragment) {
  std::string pattern = "%";
  for (const char c : fragment) {
    // '!' is escaped too, because it is the escape character: "50%_![" becomes "50!%!_!!![".
    if (c == '!' || c == '%' || c == '_' || c == '[') pattern += '!';
    pattern += c;
  }
  return pattern + "%";
}

}  // namespace

std::vector<MakerEntry> ParseMakerLines(const std::vector<std::string>& lines) {
  std::vector<MakerEntry> makers;
  for (const std::string& line : lines) {
    const std::size_t colon = line.find(':');
    // colon == 0 skips ":name". from_chars must consume the whole prefix, so "x:" and "1x:" are
    // skipped, while "12:" keeps an empty name. All text after the first colon, later colons
    // included, becomes the name.
    if (colon == std::string::npos || colon == 0) continue;
    MakerEntry maker;
    const auto [end, error] = std::from_chars(line.data(), line.data() + colon, maker.number);
    if (error != std::errc() || end != line.data() + colon) continue;
    maker.name = line.substr(colon + 1);
    makers.push_back(std::move(maker));
  }
  return makers;
}

std::string QuoteSqlString(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    // Doubling each single quote keeps the typed text inside one literal: it's becomes 'it''s'.
    if (c == '\'') quoted += '\'';
    quoted += c;
  }
  return quoted + "'";
}

std::string BuildCondition(const SelectorChoice& choice) {
  std::string condition = "where 1 = 1";
  if (choice.maker) condition += " and TOOL_ATTRIBUTE.MANUFACTURER = " + std::to_string(*choice.maker);
  // 999 is matched exactly. Any other positive code covers its hundred: 200 gives TYPE >= 200 and
  // TYPE < 300. A code of 0 or below adds no term.
  if (choice.typeFamily == 999) {
    condition += " and TOOL_ATTRIBUTE.TYPE = 999";
  } else if (choice.typeFamily > 0) {
    condition += " and TOOL_ATTRIBUTE.TYPE >= " + std::to_string(choice.typeFamily) +
                 " and TOOL_ATTRIBUTE.TYPE < " + std::to_string(choice.typeFamily + 100);
  }
  // A non-finite diameter adds no term, so inf or nan text never reaches the clause.
  if (choice.diameterFrom && std::isfinite(*choice.diameterFrom))
    condition += " and TOOL_PARAMETER.DIA >= " + NumberText(*choice.diameterFrom);
  if (choice.diameterTo && std::isfinite(*choice.diameterTo))
    condition += " and TOOL_PARAMETER.DIA <= " + NumberText(*choice.diameterTo);
  if (!choice.nameFragment.empty())
    condition += " and TOOL_ATTRIBUTE.NAME like " + QuoteSqlString(ContainsPattern(choice.nameFragment)) +
                 " escape '!'";
  // The trailing blank lets the browser's order and paging clause follow directly.
  return condition + " ";
}

}  // namespace platform::selector
