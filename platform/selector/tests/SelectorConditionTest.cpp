/*
 * Tests the condition text, maker parsing, diameter parsing and the scripted file list without a
 * server. Then it runs built conditions against a live catalogue through CCindralDBAccess, to show
 * that typed text is matched as text. The live test expects Connect and GetToolCount to return 0
 * when they succeed.
 */
#include "platform/selector/SelectorCondition.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dbaccess/CindralDBAccess.h"
#include "dbaccess/testing/LiveCatalogue.h"
#include "platform/selector/SelectorDialog.h"
#include "platform/selector/SelectorFiles.h"

namespace platform::selector {
namespace {

TEST(SelectorCondition, TypedTextBecomesAQuotedLiteralWithItsQuotesDoubled) {
  const struct {
    const char* text;
    const char* literal;
  } cases[] = {
      {"", "''"},
      {"abc", "'abc'"},
      {"it's", "'it''s'"},
      {"'; drop table MAKER; --", "'''; drop table MAKER; --'"},
      {"超硬'", "'超硬'''"},
  };
  // The cases cover the empty string, a plain word, an inner quote, SQL-shaped text and a
  // multibyte string ending in a quote; each quote of the input appears twice in its literal.
  for (const auto& c : cases) EXPECT_EQ(QuoteSqlString(c.text), c.literal) << c.text;
}

TEST(SelectorCondition, ContinuesTheToolStatementAndEndsInABlank) {
  // An empty choice leaves only the base "where 1 = 1 ".
  EXPECT_EQ(BuildCondition({}), "where 1 = 1 ");
  SelectorChoice all;
  all.maker = 3;
  all.typeFamily = 200;
  all.diameterFrom = 0.5;
  all.diameterTo = 12;
  // Holds every escaped character at once: %, _, ! and [ each get a '!' before them, and the
  // multibyte rest passes through.
  all.nameFragment = "50%_![ボール";
  // The diameters 0.5 and 12 appear without trailing zeros because NumberText writes the shortest
  // form.
  EXPECT_EQ(BuildCondition(all),
            "where 1 = 1 and TOOL_ATTRIBUTE.MANUFACTURER = 3 and TOOL_ATTRIBUTE.TYPE >= 200 and "
            "TOOL_ATTRIBUTE.TYPE < 300 and TOOL_PARAMETER.DIA >= 0.5 and TOOL_PARAMETER.DIA <= 12 and "
            "TOOL_ATTRIBUTE.NAME like '%50!%!_!!![ボール%' escape '!' ");
  SelectorChoice nonstandard;
  nonstandard.typeFamily = 999;
  EXPECT_EQ(BuildCondition(nonstandard), "where 1 = 1 and TOOL_ATTRIBUTE.TYPE = 999 ");
}

TEST(SelectorCondition, ReadsTheMakersOfMakerTxtAndPassesOverOtherLines) {
  // Of these six lines, the empty line, "x:" and ":name" are passed over. "12:" keeps an empty
  // name, and the last line keeps its second colon in the name.
  const std::vector<MakerEntry> makers =
      ParseMakerLines({"1:アサヒナ工具製作所", "", "x:名前", ":名前", "12:", "5:ハヤセ:本社"});
  ASSERT_EQ(makers.size(), 3u);
  EXPECT_EQ(makers[0].number, 1);
  EXPECT_EQ(makers[0].name, "アサヒナ工具製作所");
  EXPECT_EQ(makers[1].number, 12);
  EXPECT_EQ(makers[1].name, "");
  EXPECT_EQ(makers[2].name, "ハヤセ:本社");
}

TEST(SelectorCondition, DiameterFieldsTakeNumbersOrNothing) {
  std::optional<double> value;
  EXPECT_TRUE(ParseDiameter("", value));
  EXPECT_FALSE(value);
  EXPECT_TRUE(ParseDiameter(" 2.5 ", value));
  EXPECT_EQ(value, 2.5);
  // Comma decimals, words, trailing text and the non-finite spellings all fail.
  for (const char* bad : {"2,5", "abc", "1; drop", "inf", "nan"})
    EXPECT_FALSE(ParseDiameter(bad, value)) << bad;
}

TEST(SelectorCondition, AScriptedListAnswersEachRunInTurnAndItsLastFileEveryRunAfter) {
  // The process id keeps test runs that overlap from sharing one folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("selector-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "first.txt") << "where 1 = 0 ";
  std::ofstream(folder / "second.txt") << "where 1 = 1 ";
  // The missing first entry is skipped, so first.txt answers the first run; it is then removed
  // because second.txt exists.
  const std::string list = (folder / "missing.txt").string() + ":" + (folder / "first.txt").string() + ":" +
                           (folder / "second.txt").string();
  std::string condition;
  EXPECT_TRUE(TakeScriptedCondition(list, condition));
  EXPECT_EQ(condition, "where 1 = 0 ");
  // With first.txt gone, second.txt is the only existing file and is never removed, so it answers
  // both later runs.
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(TakeScriptedCondition(list, condition));
    EXPECT_EQ(condition, "where 1 = 1 ");
  }
  // A list with no existing file returns false.
  EXPECT_FALSE(TakeScriptedCondition((folder / "missing.txt").string(), condition));
  std::filesystem::remove_all(folder);
}

class SelectorConditionOnTheServer : public CindralLib::testing::LiveCatalogue {};

// Runs BuildCondition's output on the server. Texts that would widen or extend the query if pasted
// raw find nothing, and "%" matches only a literal per-cent sign. A plain fragment finds exactly
// as many tools as a handwritten LIKE.
TEST_F(SelectorConditionOnTheServer, TypedTextIsMatchedAsTextNeverRunAsSql) {
  CindralLib::CCindralDBAccess access;
  ASSERT_EQ(access.Connect(), 0);
  const auto count = [&](const std::string& fragment) {
    SelectorChoice choice;
    choice.nameFragment = fragment;
    int found = -1;
    EXPECT_EQ(access.GetToolCount(BuildCondition(choice), found), 0) << fragment;
    return found;
  };
  EXPECT_EQ(count("' or '1' = '1"), 0);
  EXPECT_EQ(count("x'; select count(*) from MAKER; select '"), 0);
  EXPECT_EQ(count("%"), 0);  // no tool name holds a per-cent sign
  int balls = -1;
  ASSERT_EQ(access.GetToolCount("where TOOL_ATTRIBUTE.NAME like '%ボール%' ", balls), 0);
  EXPECT_GT(balls, 0);
  EXPECT_EQ(count("ボール"), balls);
  // An empty condition counts every tool, and the base "where 1 = 1 " must count the same.
  int all = -1;
  ASSERT_EQ(access.GetToolCount("", all), 0);
  EXPECT_EQ(
      [&] {
        int found = -1;
        access.GetToolCount(BuildCondition({}), found);
        return found;
      }(),
      all);
}

}  // namespace
}  // namespace platform::selector
