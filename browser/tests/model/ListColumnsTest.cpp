/*
 * Checks the tool list's column table: the text each column gives for a hand-built ToolListItem,
 * the shape class the type column shows for each type code, the texts ListRowTexts picks for a
 * list of shown columns, and the exact lookup of a column by its header name. Each test reads
 * cells through GetCellText, ListRowTexts or FindListColumn and compares whole strings.
 */
#include "browser/model/ListColumns.h"

#include <gtest/gtest.h>

#include "browser/model/ToolListItem.h"

namespace browser {
namespace {

TEST(ListColumns, TypeColumnShowsTheShapeClassOfEveryType) {
  const struct {
    int type;
    const char* shape;
  } cases[] = {
      {100, "スクエア"},
      {101, "スクエア"},
      {102, "スクエア"},
      {103, "スクエア"},
      {104, "スクエア"},
      {200, "ボール"},
      {201, "ボール"},
      {202, "ボール"},
      {203, "ボール"},
      {204, "ロングネックロリポップ"},
      {300, "ラジアス"},
      {301, "ラジアス"},
      {302, "ラジアス"},
      {400, "テーパー"},
      {401, "テーパースクエア"},
      {402, "テーパーボール"},
      {403, "テーパーラジアス"},
      {999, "定形外"},
      {0, "不明"},
      {123, "Unknown Tool Type"},
  };
  // Each type code is set on a fresh row and read from column 3, which must succeed. Codes 999, 0
  // and 123 each have a fallback text of their own, 123 standing for a code in no known family.
  for (const auto& c : cases) {
    ToolListItem row;
    row.tool.TYPE = c.type;
    std::string text;
    EXPECT_TRUE(row.GetCellText(3, text));
    EXPECT_EQ(text, c.shape) << c.type;
  }
}

TEST(ListColumns, CellTextsFollowTheColumnTable) {
  ToolListItem row;
  row.tool.NAME = "EM 6";
  // The company word on both sides is stripped, so column 1 expects only the name between them.
  row.makerName = "株式会社三工具株式会社";
  row.statusText = "新製品";
  row.workMaterialText = "設定なし";
  row.feed = 1200;
  // The expected text 1.23457e+06 is six significant digits in exponent form, so a large value is
  // shortened rather than printed in full.
  row.spindle = 1234567;
  double* dims[] = {&row.tool.LENGTH, &row.tool.SHOLDER_LENGTH, &row.tool.FLUTE_LENGTH, &row.tool.DIA,
                    &row.tool.CRAD};
  for (int i = 0; i < 5; ++i) *dims[i] = 10 + i + 0.5;  // columns 7 to 11
  row.tool.FLUTE = 4;
  double* angles[] = {&row.tool.TAPER_ANGLE,      &row.tool.TWIST_ANGLE, &row.tool.RAMPING_ANGLE,
                      &row.tool.HELICAL_RAD,      &row.tool.NECK_DIA,    &row.tool.NECK_LENGTH,
                      &row.tool.NECK_TAPERANGLE,  &row.tool.NECK_RAD,    &row.tool.NECK_ANGLE,
                      &row.tool.SHANK_TAPERANGLE, &row.tool.SHANK_DIA};
  // Whole values show with no decimal point, as 13 rather than 13.0.
  for (int i = 0; i < 11; ++i) *angles[i] = 13 + i;  // columns 13 to 23
  // Column 3 reads 不明 because TYPE is left as the row was built.
  const char* expected[kListColumnCount] = {"EM 6",        "三工具", "新製品", "不明", "設定なし", "1200",
                                            "1.23457e+06", "10.5",   "11.5",   "12.5", "13.5",     "14.5",
                                            "4",           "13",     "14",     "15",   "16",       "17",
                                            "18",          "19",     "20",     "21",   "22",       "23"};
  for (int column = 0; column < kListColumnCount; ++column) {
    std::string text = "before";
    EXPECT_TRUE(row.GetCellText(column, text));
    EXPECT_EQ(text, expected[column]) << ListHeaderNames[column];
  }
  // Indices just outside the table fail, and the text passed in keeps its old value.
  for (int column : {-1, 24}) {
    std::string text = "before";
    EXPECT_FALSE(row.GetCellText(column, text));
    EXPECT_EQ(text, "before");
  }
}

TEST(ListColumns, RowTextsFollowTheShownColumnsInOrder) {
  ToolListItem row;
  row.tool.NAME = "EM";
  row.tool.DIA = 6;
  row.statusText = "在庫のみ";
  // Each pair is a column and a width, and only the column picks the text, so column 10 listed
  // twice gives its text twice.
  EXPECT_EQ(ListRowTexts(row, {{10, 70}, {0, 250}, {2, 100}, {10, 50}}),
            (std::vector<std::string>{"6", "EM", "在庫のみ", "6"}));
  EXPECT_TRUE(ListRowTexts(row, {}).empty());
}

TEST(ListColumns, NamesAreLookedUpExactly) {
  EXPECT_EQ(FindListColumn("工具名"), 0);
  EXPECT_EQ(FindListColumn("シャンクテーパー径"), 23);
  // A trailing blank is not trimmed, and the empty name matches no column.
  EXPECT_EQ(FindListColumn("工具名 "), -1);
  EXPECT_EQ(FindListColumn(""), -1);
}

}  // namespace
}  // namespace browser
