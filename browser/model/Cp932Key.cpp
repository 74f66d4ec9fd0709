/*
 * Builds CP932 sort keys by walking each UTF-8 text one character at a time and looking each code
 * point up in a cache of 65536 entries, converting it through Utf8ToCp932 only the first time it
 * appears.
 */
#include "browser/model/Cp932Key.h"

#include "platform/text/CodePage.h"

namespace browser {

namespace {

constexpr char16_t kNotYetConverted = 0xFFFE;  // no CP932 code has these two values
constexpr char16_t kLacking = 0xFFFF;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

Cp932KeyMaker::Cp932KeyMaker() : codes(0x10000, kNotYetConverted) {}

char16_t Cp932KeyMaker::CodeOf(char32_t c, std::string_view utf8) {
  // A reference into the cache, so the code worked out below is stored for every later text that
  // holds the same character.
  char16_t& code = codes[c];
  if (code != kNotYetConverted) return code;
  const std::string converted = platform::text::Utf8ToCp932(utf8);
  const auto byte = [&](std::size_t i) {
    return static_cast<char16_t>(static_cast<unsigned char>(converted[i]));
  };
  code = kLacking;
  // A lone '?' from the converter means CP932 lacks the character, unless the character itself was
  // '?'.
  if (converted.size() == 1 && (converted[0] != '?' || c == U'?')) code = byte(0);
  // Two bytes form one code with the lead byte high: bytes 0x81 and 0x40 give 0x8140.
  if (converted.size() == 2) code = static_cast<char16_t>(byte(0) << 8 | byte(1));
  return code;
}

std::u16string Cp932KeyMaker::Key(std::string_view utf8) {
  std::u16string key;
  key.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
      length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
      length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
      length = 4;
    // A sequence cut off by the text's end, or a lead byte from 0x80 to 0xC1 or from 0xF5 up, is
    // not well-formed; it becomes one '?' and only that byte is skipped.
    bool wellFormed = length <= utf8.size() - i && (lead < 0x80 || length > 1);
    for (std::size_t k = 1; wellFormed && k < length; ++k) {
      wellFormed = IsContinuation(static_cast<unsigned char>(utf8[i + k]));
    }
    if (!wellFormed) {
      key += u'?';
      ++i;
      continue;
    }
    // The lead keeps its low 7 - length bits (mask 0x1F for two bytes, 0x0F for three), and each
    // continuation byte then adds six bits.
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    // Past the basic plane CP932 has nothing; an overlong form or a surrogate is no character.
    const bool noCharacter = length == 4 || (length == 3 && c < 0x800) || IsSurrogate(c);
    const char16_t code = noCharacter ? kLacking : CodeOf(c, utf8.substr(i, length));
    i += length;
    key += code == kLacking ? u'?' : code;
  }
  return key;
}

}  // namespace browser
