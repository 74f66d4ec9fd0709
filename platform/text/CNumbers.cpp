#include "platform/text/CNumbers.h"

#include <locale.h>
#include <stdlib.h>

#include <limits>
#include <string>

namespace platform::text {
namespace {

bool IsCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The C locale of its own, made once: the process locale (which a GUI toolkit or the user
// may set to one with a decimal comma) is never consulted.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}

}  // namespace

std::int32_t Strtol(std::string_view text, std::size_t& end) {
  std::size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size() || !IsDigit(text[i])) {
    end = 0;
    return 0;
  }
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  // Past the 32-bit range the value only saturates, so accumulating stops there.
  std::int64_t magnitude = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    if (magnitude <= kMax + 1) magnitude = magnitude * 10 + (text[i] - '0');
  }
  end = i;
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > kMax) return static_cast<std::int32_t>(kMax);
  if (value < kMin) return static_cast<std::int32_t>(kMin);
  return static_cast<std::int32_t>(value);
}

std::int32_t Atoi(std::string_view text) {
  std::size_t end = 0;
  return Strtol(text, end);
}

double Strtod(std::string_view text, std::size_t& end) {
  // strtod_l needs a terminated text; a view may stop in the middle of a longer one.
  const std::string terminated(text);
  char* stop = nullptr;
  const double value = strtod_l(terminated.c_str(), &stop, CLocale());
  end = static_cast<std::size_t>(stop - terminated.c_str());
  return value;
}

double Atof(std::string_view text) {
  std::size_t end = 0;
  return Strtod(text, end);
}

}  // namespace platform::text
