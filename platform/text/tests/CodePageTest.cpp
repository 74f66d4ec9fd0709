#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

using platform::text::Cp932ToUtf8;
using platform::text::Utf8ToCp932;

namespace {

struct Case {
  const char* name;
  std::string utf8;
  std::string cp932;
};

// Both directions of every pair hold. The character after a hex escape is never a hex digit, so
// that each literal stays one piece.
const Case kRoundTrips[] = {
    {"ascii", "EM 6x50 Z4", "EM 6x50 Z4"},
    {"empty", "", ""},
    {"kanji", "超硬", "\x92\xB4\x8D\x64"},
    {"katakana", "ボール", "\x83\x7B\x81\x5B\x83\x8B"},
    {"halfwidth katakana", "ｱ", "\xB1"},
    {"company", "株式会社", "\x8A\x94\x8E\xAE\x89\xEF\x8E\xD0"},
    {"mixed", "ボール R3 φ", "\x83\x7B\x81\x5B\x83\x8B R3 \x83\xD3"},
};

TEST(CodePage, ConvertsBothWays) {
  for (const Case& c : kRoundTrips) {
    EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.name;
    EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.name;
  }
}

TEST(CodePage, CharacterCp932LacksBecomesQuestionMarkAndTheRestStays) {
  EXPECT_EQ(Utf8ToCp932("a\xF0\x9F\x98\x80z超"), "a?z\x92\xB4");
  EXPECT_EQ(Utf8ToCp932("é"), "?");
}

TEST(CodePage, InvalidBytesNeverTruncate) {
  // A stray continuation byte, a lone lead byte and a truncated sequence at the end.
  EXPECT_EQ(Utf8ToCp932("a\x80z"), "a?z");
  EXPECT_EQ(Utf8ToCp932("a\xE3zy"), "a?zy");
  EXPECT_EQ(Utf8ToCp932("ab\xE3\x81"), "ab??");
  // CP932: an undefined byte, a lead byte followed by ASCII, a lead byte at the end.
  EXPECT_EQ(Cp932ToUtf8("a\xA0z"), "a?z");
  EXPECT_EQ(Cp932ToUtf8("a\x92 zy"), "a? zy");
  EXPECT_EQ(Cp932ToUtf8("ab\x92"), "ab?");
}

TEST(CodePage, LongTextConvertsWhole) {
  std::string utf8;
  std::string cp932;
  for (int i = 0; i < 5000; ++i) {
    utf8 += "超硬x";
    cp932 += "\x92\xB4\x8D\x64x";
  }
  EXPECT_EQ(Utf8ToCp932(utf8), cp932);
  EXPECT_EQ(Cp932ToUtf8(cp932), utf8);
}

}  // namespace
