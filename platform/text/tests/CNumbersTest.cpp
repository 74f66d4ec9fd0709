#include "platform/text/CNumbers.h"

#include <locale.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "platform/process/Process.h"
#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/TemporaryFolder.h"

namespace platform::text {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// One text, read as a whole number and as a double, with where each reading stops.
struct Case {
  std::string_view text;
  std::int32_t whole;
  std::size_t wholeEnd;
  double real;
  std::size_t realEnd;
};

constexpr Case kCases[] = {
    // Nothing readable.
    {"", 0, 0, 0, 0},
    {" \t", 0, 0, 0, 0},
    {"abc", 0, 0, 0, 0},
    {"+", 0, 0, 0, 0},
    {"+-8", 0, 0, 0, 0},
    {"- 8", 0, 0, 0, 0},
    {"\xEF\xBC\x91\xEF\xBC\x92", 0, 0, 0, 0},  // full-width digits are no digits
    // Leading blanks and signs.
    {"42", 42, 2, 42, 2},
    {" \t\n\v\f\r-17", -17, 9, -17, 9},
    {"+8", 8, 2, 8, 2},
    {"-0", 0, 2, -0.0, 2},
    {"007", 7, 3, 7, 3},
    // Trailing text: the reading stops at the first character that does not belong.
    {"12abc", 12, 2, 12, 2},
    {"6 mm", 6, 1, 6, 1},
    {"3.75", 3, 1, 3.75, 4},
    {"-0.5", 0, 2, -0.5, 4},
    {".5", 0, 0, 0.5, 2},
    {"5.", 5, 1, 5, 2},
    {"1,5", 1, 1, 1, 1},
    {"0x1A", 0, 1, 26, 4},
    // Exponent forms, as "%g" writes large and small values.
    {"1e3", 1, 1, 1000, 3},
    {"1.5E-2", 1, 1, 0.015, 6},
    {"1.23457e+06", 1, 1, 1234570, 11},
    {"1e-05", 1, 1, 1e-05, 5},
    {"1e", 1, 1, 1, 1},
    {"1e+", 1, 1, 1, 1},
    {"inf", 0, 0, kInfinity, 3},
    {"-Infinity", 0, 0, -kInfinity, 9},
    {"nan", 0, 0, kNan, 3},
    // Overflow: whole numbers stop at the nearest 32-bit limit, doubles become infinite.
    {"2147483647", INT_MAX, 10, 2147483647.0, 10},
    {"2147483648", INT_MAX, 10, 2147483648.0, 10},
    {"-2147483648", INT_MIN, 11, -2147483648.0, 11},
    {"-2147483649", INT_MIN, 11, -2147483649.0, 11},
    {"99999999999", INT_MAX, 11, 99999999999.0, 11},
    {"-99999999999999999999999", INT_MIN, 24, -99999999999999999999999.0, 24},
    {"1e999", 1, 1, kInfinity, 5},
    {"-1e999", -1, 2, -kInfinity, 6},
    {"1e-999", 1, 1, 0, 6},
};

void ExpectSameDouble(double actual, double expected) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << actual;
  } else {
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(std::signbit(actual), std::signbit(expected));
  }
}

void ExpectTheTable() {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("text \"") + std::string(c.text) + "\"");
    std::size_t end = 99;
    EXPECT_EQ(Strtol(c.text, end), c.whole);
    EXPECT_EQ(end, c.wholeEnd);
    EXPECT_EQ(Atoi(c.text), c.whole);
    end = 99;
    ExpectSameDouble(Strtod(c.text, end), c.real);
    EXPECT_EQ(end, c.realEnd);
    ExpectSameDouble(Atof(c.text), c.real);
  }
}

TEST(CNumbers, ReadEveryCaseOfTheTableAsTheCLibraryDoesInTheCLocale) { ExpectTheTable(); }

TEST(CNumbers, ReadOnlyTheGivenPartOfALongerText) {
  constexpr std::string_view text = "12345";
  std::size_t end = 0;
  EXPECT_EQ(Strtol(text.substr(0, 2), end), 12);
  EXPECT_EQ(Strtod(text.substr(1, 2), end), 23);
  EXPECT_EQ(end, 2u);
}

// A locale with a decimal comma, compiled from the system's locale sources into a folder of
// its own (LOCPATH), made the process locale for numbers while the test runs.
TEST(CNumbers, KeepTheFullStopWhenTheProcessLocaleUsesADecimalComma) {
  const platform::testing::TemporaryFolder folder("locale");
  platform::process::Command compile(platform::process::FindProgram("localedef"),
                                     {"-i", "de_DE", "-f", "UTF-8", folder.File("de_DE.UTF-8")});
  if (compile.program.empty() || !platform::process::Run(compile).Succeeded()) {
    GTEST_SKIP() << "localedef cannot compile de_DE here";
  }
  platform::testing::ScopedEnvironment environment;
  environment.Set("LOCPATH", folder.Path().c_str());
  ASSERT_NE(setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
  // The C library now reads the comma, and the reader must not.
  EXPECT_EQ(std::strtod("1,5", nullptr), 1.5);
  ExpectTheTable();
  setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace platform::text
