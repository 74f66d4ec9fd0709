#include "browser/model/CFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace browser {
namespace {

TEST(CFormat, FormatsDoublesLikePrintfG) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{3.0, "3"},         {12.5, "12.5"},      {0.0001, "0.0001"}, {1234567, "1.23457e+06"},
               {0.00001, "1e-05"}, {-0.5, "-0.5"},      {0.0, "0"},         {50.00004, "50"},
               {166.5, "166.5"},   {999999.5, "1e+06"}, {123456, "123456"}};
  for (const auto& c : cases) EXPECT_EQ(FormatG(c.value), c.text) << c.value;
}

TEST(CFormat, ParsesLeadingWholeNumbersLikeStrtol) {
  const struct {
    const char* text;
    int value;
    std::size_t end;
  } cases[] = {
      {"80", 80, 2},
      {" 80", 80, 3},
      {"+80", 80, 3},
      {"-5", -5, 2},
      {"", 0, 0},
      {"80 ", 80, 2},
      {"abc", 0, 0},
      {"-", 0, 0},
      {" ", 0, 0},
      {"120px", 120, 3},
      {"\t7", 7, 2},
      {"99999999999", std::numeric_limits<int>::max(), 11},
      {"-99999999999", std::numeric_limits<int>::min(), 12},
  };
  for (const auto& c : cases) {
    std::size_t end = 99;
    EXPECT_EQ(ParseLeadingInt(c.text, end), c.value) << '"' << c.text << '"';
    EXPECT_EQ(end, c.end) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace browser
