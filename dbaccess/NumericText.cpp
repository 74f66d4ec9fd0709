/*
 * Parses text to int or double with std::from_chars, which ignores the locale, after Number strips
 * leading blanks and one leading '+' that from_chars does not accept.
 */
#include "dbaccess/NumericText.h"

#include <cctype>
#include <charconv>

namespace CindralLib {
namespace {

std::string_view Number(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  // A '+' directly before '-' is kept, so "+-5" fails and gives 0.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

}  // namespace

int TextToInt(std::string_view text) {
  text = Number(text);
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is not a digit, so "12abc" gives 12.
  return result.ec == std::errc() ? value : 0;
}

double TextToDouble(std::string_view text) {
  text = Number(text);
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : 0;
}

}  // namespace CindralLib
