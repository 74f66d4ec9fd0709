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

TEST(Cp932Key, GivesTheConvertersBytesForEveryCharacterOfTheBasicPlane) {
  Cp932KeyMaker maker;
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string text = "a" + Utf8(c) + "b";
    ASSERT_EQ(maker.Key(text), platform::text::Utf8ToCp932(text)) << std::hex << static_cast<unsigned>(c);
  }
}

TEST(Cp932Key, GivesTheConvertersBytesForInvalidText) {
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
  for (const char* text : cases) EXPECT_EQ(maker.Key(text), platform::text::Utf8ToCp932(text)) << text;
}

}  // namespace
}  // namespace browser
