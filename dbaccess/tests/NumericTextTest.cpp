/*
 * TextToInt and TextToDouble must read a leading number as atoi and atof do: spaces and one sign
 * may come first, reading stops at the first other character, and text with no number, or an int
 * overflow, gives 0.
 */
#include "dbaccess/NumericText.h"

#include <gtest/gtest.h>

using namespace CindralLib;

TEST(NumericText, ReadsLikeAtoiAndAtof) {
  const struct {
    const char* text;
    int integer;
    double real;
  } cases[] = {
      {"101.0", 101, 101.0}, {"12.5000", 12, 12.5}, {"", 0, 0},
      {"abc", 0, 0},         {"  -7", -7, -7},      {"+3", 3, 3},
      {"6mm", 6, 6},         {"1e3", 1, 1000},      {"99999999999", 0, 99999999999.0},
      {"-", 0, 0},           {"+-2", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToInt(c.text), c.integer) << c.text;
    EXPECT_DOUBLE_EQ(TextToDouble(c.text), c.real) << c.text;
  }
}
