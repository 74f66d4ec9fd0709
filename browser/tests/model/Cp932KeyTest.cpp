#include "browser/model/Cp932Key.h"

#include <gtest/gtest.h>

#include "platform/text/CodePage.h"

namespace browser {
namespace {

std::string Utf8(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

// The character codes of the converter's CP932 bytes: a lead byte (81 to 9F,
// E0 to FC) and the byte after it form one two-byte code.
std::u16string Codes(const std::string& cp932) {
  std::u16string codes;
  for (std::size_t i = 0; i < cp932.size(); ++i) {
    const auto lead = static_cast<unsigned char>(cp932[i]);
    const bool doubleByte =
        ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) && i + 1 < cp932.size();
    if (doubleByte) {
      codes += static_cast<char16_t>(lead << 8 | static_cast<unsigned char>(cp932[++i]));
    } else {
      codes += static_cast<char16_t>(lead);
    }
  }
  return codes;
}

TEST(Cp932Key, GivesTheConvertersCodesForEveryCharacterOfTheBasicPlane) {
  Cp932KeyMaker maker;
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string text = "a" + Utf8(c) + "b";
    ASSERT_EQ(maker.Key(text), Codes(platform::text::Utf8ToCp932(text)))
        << std::hex << static_cast<unsigned>(c);
  }
}

TEST(Cp932Key, GivesTheConvertersCodesForInvalidText) {
  const char* cases[] = {
      "\x80x",         // stray continuation byte
      "\xC3",          // lone lead byte at the end
      "\xE3\x81",      // truncated sequence at the end
      "\xE3\x81x",     // truncated sequence before a character
      "\xC0\xAF",      // overlong two-byte form
      "\xE0\x80\xAF",  // overlong three-byte form
      "\xED\xA0\x80",  // surrogate
      "\xF0\x9F\x98\x80"
      "超",                // beyond the basic plane
      "\xF4\x90\x80\x80",  // beyond the last character
      "\xFF\xFE",
      "株式会社ｱＡー",
  };
  Cp932KeyMaker maker;
  for (const char* text : cases) EXPECT_EQ(maker.Key(text), Codes(platform::text::Utf8ToCp932(text))) << text;
}

}  // namespace
}  // namespace browser
