#pragma once
// Number conversions of catalogue texts, as the C library's atoi and atof read
// them but independent of the process locale: leading blanks skipped, the
// longest leading number taken, 0 for an empty, non-numeric or out-of-range text.

#include <string_view>

namespace CindralLib {

int TextToInt(std::string_view text);
double TextToDouble(std::string_view text);

}  // namespace CindralLib
