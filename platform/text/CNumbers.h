#pragma once
// Number texts read the way the C library reads them in the C locale, whatever locale the
// process has set: the decimal point is always a full stop. One reader for the catalogue
// values, the settings files and the tool file, so the same text gives the same number
// everywhere.
//
// Whole numbers are 32 bits (the C library's int and long of the system's own platform); a
// value beyond that range becomes the nearest limit, for atoi as for strtol.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform::text {

// strtol(text, &end, 10): white space (blank, tab, line feed, vertical tab, form feed,
// carriage return) skipped, one optional sign, then decimal digits up to the first other
// character. `end` is set to the index just after the last digit, or to 0 when there are no
// digits (the value is then 0). "99999999999" gives 2147483647, "-99999999999" -2147483648.
std::int32_t Strtol(std::string_view text, std::size_t& end);

// atoi(text): Strtol without the end.
std::int32_t Atoi(std::string_view text);

// strtod(text, &end): white space skipped, one optional sign, then the longest decimal number
// (digits with an optional "." and an optional exponent "e" or "E" with its own sign), a
// hexadecimal number ("0x1.8p3"), "inf", "infinity" or "nan" (any case). A magnitude beyond
// the double range gives infinity with its sign, one below it 0 (or the nearest subnormal).
// `end` as for Strtol; nothing readable gives 0.
double Strtod(std::string_view text, std::size_t& end);

// atof(text): Strtod without the end.
double Atof(std::string_view text);

}  // namespace platform::text
