// The CP932 and UTF-8 conversion on any bytes: never ends the process, always
// gives valid UTF-8 (and valid CP932 back), and a decoded text encodes and
// decodes to itself.
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/text/CodePage.h"

namespace {

// UTF-8 as the standard defines it: shortest forms only, no surrogates,
// nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
      length = 1, code = lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) return false;
      code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// CP932 as the code page lays it out: single bytes, or a lead byte
// (0x81-0x9F, 0xE0-0xFC) and a trail byte (0x40-0x7E, 0x80-0xFC).
bool IsWellFormedCp932(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) {
      if (++i == bytes.size()) return false;
      const auto trail = static_cast<unsigned char>(bytes[i]);
      if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform::text;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  const std::string decoded = Cp932ToUtf8(input);
  if (!IsValidUtf8(decoded)) std::abort();
  const std::string encoded = Utf8ToCp932(decoded);
  if (!IsWellFormedCp932(encoded) || Cp932ToUtf8(encoded) != decoded) std::abort();

  const std::string fromUtf8 = Utf8ToCp932(input);
  if (!IsWellFormedCp932(fromUtf8) || !IsValidUtf8(Cp932ToUtf8(fromUtf8))) std::abort();
  // ASCII passes both ways unchanged.
  const bool ascii =
      std::all_of(input.begin(), input.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii && (decoded != input || fromUtf8 != input)) std::abort();
  return 0;
}
