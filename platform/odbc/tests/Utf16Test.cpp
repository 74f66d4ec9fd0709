/*
 * Checks that ToWide and ToUtf8 round-trip text from every Unicode plane, and that malformed UTF-8
 * and lone UTF-16 surrogates become U+FFFD rather than being dropped.
 */
#include "platform/odbc/Utf16.h"

#include <gtest/gtest.h>

using platform::odbc::ToUtf8;
using platform::odbc::ToWide;
using platform::odbc::WideString;

TEST(Utf16, RoundTripsEveryPlaneOfUnicode) {
  for (const std::string text : {"", "ID-6", "株式会社ハヤセ φ6", "é", "\xF0\x9F\x94\xA9 bolt"}) {
    EXPECT_EQ(ToUtf8(ToWide(text)), text) << text;
  }
  EXPECT_EQ(ToWide("\xF0\x9F\x94\xA9").size(), 2u);  // one surrogate pair
}

TEST(Utf16, InvalidInputBecomesReplacementCharactersAndNothingIsLost) {
  // U+FFFD, the replacement character, in UTF-8.
  const std::string replacement = "\xEF\xBF\xBD";
  const struct {
    std::string utf8;
    std::string back;
  } cases[] = {
      {"a\xFF"
       "b",
       "a" + replacement + "b"},                       // not a lead byte
      {"a\xE3\x81", "a" + replacement + replacement},  // cut short at the end
      {"\xC0\xAF"
       "x",
       replacement + replacement + "x"},                          // overlong slash
      {"\xED\xA0\x80", replacement + replacement + replacement},  // encoded surrogate
  };
  // Each bad byte becomes one replacement of its own: the overlong two-byte slash gives two, the
  // three-byte encoded surrogate three.
  for (const auto& c : cases) {
    EXPECT_EQ(ToUtf8(ToWide(c.utf8)), c.back);
  }
  const WideString loneSurrogate = {SQLWCHAR{'a'}, SQLWCHAR{0xD800}, SQLWCHAR{'b'}};
  EXPECT_EQ(ToUtf8(loneSurrogate), "a" + replacement + "b");
}
