/*
 * CFormat.cpp formats numbers with std::to_chars, which always uses a full stop as the decimal
 * point.
 */
#include "browser/model/CFormat.h"

#include <charconv>

namespace browser {

std::string FormatG(double value) {
  char buffer[64];
  // Six significant digits in general form fit well within 64 characters.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

std::string FormatD(int value) { return std::to_string(value); }

}  // namespace browser
