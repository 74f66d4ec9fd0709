#pragma once
// Number texts as the C library prints them in the C locale, whatever locale
// the user has chosen: the decimal point is always a full stop.

#include <string>

namespace browser {

// "%g": at most six significant digits, trailing zeros dropped, exponent
// form below 1e-4 and from 1e6 on (1234567 gives "1.23457e+06").
std::string FormatG(double value);

// "%d".
std::string FormatD(int value);

}  // namespace browser
