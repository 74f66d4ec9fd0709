#pragma once
// Conversion between the UTF-8 text used inside the programs and the ANSI code
// page CP932 in which every text file of the system is stored.

#include <string>
#include <string_view>

namespace platform::text {

// UTF-8 to CP932 bytes. A character that CP932 cannot hold, and any byte that
// is not valid UTF-8, becomes '?'; the rest of the text is always converted.
std::string Utf8ToCp932(std::string_view utf8);

// CP932 bytes to UTF-8. A byte sequence that is not valid CP932 becomes '?';
// the rest of the text is always converted.
std::string Cp932ToUtf8(std::string_view cp932);

}  // namespace platform::text
