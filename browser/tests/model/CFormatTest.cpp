/*
 * Checks that FormatG renders doubles the way printf's %g does: six significant digits, trailing
 * zeros dropped, exponent form below 0.0001 or from 1e6 after rounding, so 999999.5 becomes 1e+06.
 */
#include "browser/model/CFormat.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace browser
