#pragma once
// Number texts as the C library prints them in the C locale, whatever locale
// the user has chosen: the decimal point is always a full stop.

#include <cstdint>
#include <string>
#include <string_view>

namespace browser {

// "%g": at most six significant digits, trailing zeros dropped, exponent
// form below 1e-4 and from 1e6 on (1234567 gives "1.23457e+06").
std::string FormatG(double value);

// "%d".
std::string FormatD(int value);

// The leading whole number of a text as strtol reads it with base 10: blanks
// first, one sign, digits; a value beyond 32 bits becomes the nearest limit;
// no digits give 0. `end` is set to the index just after the number, or 0
// when there is no number at all.
std::int32_t ParseLeadingInt(std::string_view text, std::size_t& end);

// atoi in the C locale: the leading number as above, 0 when there is none.
std::int32_t ParseAtoi(std::string_view text);

}  // namespace browser
