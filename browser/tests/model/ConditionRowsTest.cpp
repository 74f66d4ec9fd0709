/*
 * Tests the helpers that turn catalogue maps into list rows and texts: MakeConditionListRows walks
 * the work codes in ascending order and keeps each code's conditions in their stored order,
 * FormatCurrentCondition builds the status text or the no-condition text, and TakeConditionIntoRow
 * copies a chosen row into a tool list item only under set conditions. Condition builds catalogue
 * entries with fixed adaptation and pitches, so only code, speeds and comment vary.
 */
#include "browser/model/ConditionRows.h"

#include <gtest/gtest.h>

namespace browser {
namespace {

using CindralLib::CuttingCondition;
using CindralLib::CuttingConditionMap;
using CindralLib::WorkData;
using CindralLib::WorkMap;

CuttingCondition Condition(int code, int spindle, int feed, const std::string& comment) {
  CuttingCondition condition;
  condition.WORKCODE = code;
  condition.ADAPTATION = 1;
  condition.SPINDLE = spindle;
  condition.FEED = feed;
  // The fixed pitches make both pitch columns of every resulting row predictable, as the expected
  // row below shows.
  condition.PITCH = 0.5;
  condition.PITCH_Z = 0.25;
  condition.COMMENT = comment;
  return condition;
}

TEST(MakeConditionListRows, WalksTheCodesInOrderAndKeepsTheQueryOrderWithinOne) {
  const WorkMap works = {{2, {2, "炭素鋼", "Carbon Steel", "S45C"}},
                         {10, {10, "ステンレス鋼", "Stainless", ""}}};
  // Code 10 is listed first, but code 2's rows come out first. Within code 2, spindle 6000 stays
  // ahead of 5000: rows are not sorted by value.
  const CuttingConditionMap conditions = {
      {10, {Condition(10, 3500, 500, "仕上げ")}},
      {2, {Condition(2, 6000, 900, "b"), Condition(2, 5000, 1200, "a")}},
  };
  const std::vector<ConditionListRow> rows = MakeConditionListRows(works, conditions);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].NAME_JP, "炭素鋼");
  EXPECT_EQ(rows[0].SPINDLE, 6000);
  EXPECT_EQ(rows[1].SPINDLE, 5000);
  EXPECT_EQ(rows[2].NAME_JP, "ステンレス鋼");
  const ConditionListRow expected{2, "炭素鋼", "Carbon Steel", "S45C", 1, 5000, 1200, 0.25, 0.5, "a"};
  EXPECT_EQ(rows[1], expected);
  // Four column texts: Japanese work name, spindle and feed as whole numbers, and comment.
  EXPECT_EQ(ConditionColumnTexts(rows[1]), (std::vector<std::string>{"炭素鋼", "5000", "1200", "a"}));
}

TEST(MakeConditionListRows, GivesACodeWithoutAWorkRowEmptyWorkTexts) {
  const CuttingConditionMap conditions = {{7, {Condition(7, 100, 10, "")}}};
  // Code 7 has no work entry, so the row's WORKCODE is 0 and its work texts are empty, while the
  // condition's own values stay.
  const std::vector<ConditionListRow> rows = MakeConditionListRows({}, conditions);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].WORKCODE, 0);
  EXPECT_EQ(rows[0].NAME_JP, "");
  EXPECT_EQ(rows[0].SPINDLE, 100);
}

TEST(FormatCurrentCondition, ShowsWorkSpindleAndFeedOrTheNoConditionText) {
  const std::string none = "登録されている切削情報がありません。";
  const struct {
    double spindle;
    double feed;
    std::string text;
    // Values whose size is below 0.0001, including the small negative one, count as zero. Only
    // both speeds at zero give the no-condition text with shown false, and numbers print in %g
    // form, as 1.23457e+06 shows.
    bool shown;
  } cases[] = {
      {8000, 1200, "被削材:炭素鋼  回転数:8000  送り速度:1200  ", true},
      {0.00005, 0.00005, none, false},
      {0, 0, none, false},
      {-0.00009, 0.00009, none, false},
      {0.0001, 0, "被削材:炭素鋼  回転数:0.0001  送り速度:0  ", true},
      {0, 1200, "被削材:炭素鋼  回転数:0  送り速度:1200  ", true},
      {1234567, 0.5, "被削材:炭素鋼  回転数:1.23457e+06  送り速度:0.5  ", true},
  };
  for (const auto& c : cases) {
    const CurrentConditionText text = FormatCurrentCondition({"炭素鋼", c.spindle, c.feed});
    EXPECT_EQ(text.text, c.text) << c.spindle << " " << c.feed;
    EXPECT_EQ(text.shown, c.shown) << c.spindle << " " << c.feed;
  }
}

// The row changes only when the condition was taken and feed or spindle is nonzero; the return
// value reports whether it changed.
TEST(TakeConditionIntoRow, TakesATakenConditionWithFeedOrSpindle) {
  const struct {
    bool taken;
    int feed;
    int spindle;
    bool changes;
  } cases[] = {
      {true, 1200, 0, true}, {true, 0, 8000, true},      {true, 1200, 8000, true},
      {true, 0, 0, false},   {false, 1200, 8000, false},
  };
  for (const auto& c : cases) {
    // Fixed starting values make any field the call leaves alone visible.
    ToolListItem row;
    row.workMaterialText = "設定なし";
    row.feed = 10;
    row.spindle = 20;
    ConditionListRow chosen;
    chosen.NAME_JP = "炭素鋼";
    chosen.FEED = c.feed;
    chosen.SPINDLE = c.spindle;
    EXPECT_EQ(TakeConditionIntoRow(c.taken, chosen, row), c.changes);
    EXPECT_EQ(row.workMaterialText, c.changes ? "炭素鋼" : "設定なし");
    EXPECT_EQ(row.feed, c.changes ? c.feed : 10);
    EXPECT_EQ(row.spindle, c.changes ? c.spindle : 20);
  }
}

}  // namespace
}  // namespace browser
