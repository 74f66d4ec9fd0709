/*
 * Checks SortToolList, which reorders list rows in place by one of the columns 0 to 23, ascending
 * or descending, and returns false for any other column. Each test gives its rows one-character
 * IDs and reads the result with Order, so every expected order is a plain string of IDs.
 */
#include "browser/model/ToolSort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "browser/model/ListColumns.h"

namespace browser {
namespace {

// The IDs of the rows in their order.
std::string Order(const std::vector<ToolListItem>& rows) {
  std::string ids;
  // The IDs are one character each, so the joined string spells out the order.
  for (const ToolListItem& row : rows) ids += row.tool.ID;
  return ids;
}

// Text columns get the key as a three-digit string (10 gives "120", 2 gives "104", 5.5 gives
// "111"). Integer columns get twice the key (20, 4, 11). Either way, each column keeps the numeric
// order of 10, 2 and 5.5.
struct ColumnCase {
  int column;
  std::function<void(ToolListItem&, double)> set;  // stores a key of the column's kind
};

// Every column with the field it must sort by; rows get the keys 10, 2 and 5.5.
const ColumnCase kColumns[] = {
    {0, [](ToolListItem& r, double v) { r.tool.NAME = std::to_string(static_cast<int>(v * 2) + 100); }},
    {1, [](ToolListItem& r, double v) { r.makerName = std::to_string(static_cast<int>(v * 2) + 100); }},
    {2, [](ToolListItem& r, double v) { r.statusText = std::to_string(static_cast<int>(v * 2) + 100); }},
    {3, [](ToolListItem& r, double v) { r.tool.TYPE = static_cast<int>(v * 2); }},
    {4,
     [](ToolListItem& r, double v) { r.workMaterialText = std::to_string(static_cast<int>(v * 2) + 100); }},
    {5, [](ToolListItem& r, double v) { r.feed = v; }},
    {6, [](ToolListItem& r, double v) { r.spindle = v; }},
    {7, [](ToolListItem& r, double v) { r.tool.LENGTH = v; }},
    {8, [](ToolListItem& r, double v) { r.tool.SHOLDER_LENGTH = v; }},
    {9, [](ToolListItem& r, double v) { r.tool.FLUTE_LENGTH = v; }},
    {10, [](ToolListItem& r, double v) { r.tool.DIA = v; }},
    {11, [](ToolListItem& r, double v) { r.tool.CRAD = v; }},
    {12, [](ToolListItem& r, double v) { r.tool.FLUTE = static_cast<int>(v * 2); }},
    {13, [](ToolListItem& r, double v) { r.tool.TAPER_ANGLE = v; }},
    {14, [](ToolListItem& r, double v) { r.tool.TWIST_ANGLE = v; }},
    {15, [](ToolListItem& r, double v) { r.tool.RAMPING_ANGLE = v; }},
    {16, [](ToolListItem& r, double v) { r.tool.HELICAL_RAD = v; }},
    {17, [](ToolListItem& r, double v) { r.tool.NECK_DIA = v; }},
    {18, [](ToolListItem& r, double v) { r.tool.NECK_LENGTH = v; }},
    {19, [](ToolListItem& r, double v) { r.tool.NECK_TAPERANGLE = v; }},
    {20, [](ToolListItem& r, double v) { r.tool.NECK_RAD = v; }},
    {21, [](ToolListItem& r, double v) { r.tool.NECK_ANGLE = v; }},
    {22, [](ToolListItem& r, double v) { r.tool.SHANK_TAPERANGLE = v; }},
    {23, [](ToolListItem& r, double v) { r.tool.SHANK_DIA = v; }},
};

// Rows a, b and c have keys 10, 2 and 5.5. Ascending gives b, c, a and descending gives a, c, b.
// The descending sort runs on rows already sorted ascending, so it must truly reverse them.
TEST(SortToolList, EveryColumnSortsByItsOwnKeyInBothDirections) {
  for (const ColumnCase& c : kColumns) {
    std::vector<ToolListItem> rows(3);
    const double keys[] = {10, 2, 5.5};
    for (int i = 0; i < 3; ++i) {
      rows[i].tool.ID = std::string(1, static_cast<char>('a' + i));
      c.set(rows[i], keys[i]);
    }
    ASSERT_TRUE(SortToolList(rows, c.column, true));
    EXPECT_EQ(Order(rows), "bca") << ListHeaderNames[c.column];
    ASSERT_TRUE(SortToolList(rows, c.column, false));
    EXPECT_EQ(Order(rows), "acb") << ListHeaderNames[c.column];
  }
}

// The ascending order by index is: the empty name (3), B (7), abc (6), ｱ (1), ｱ魏 (8), ー (4), Ａ
// (2), あ (0), 魏 (5). A text that is a prefix of another sorts first, and descending is the exact
// reverse.
TEST(SortToolList, TextsCompareCharacterByCharacterByTheirCp932Codes) {
  // CP932 codes: "" < "B" < "abc" < "ｱ" (B1) < "ｱ魏" < "ー" (815B) < "Ａ" (8260) < "あ" (82A0) < "魏" (E9B0);
  // UTF-8 order would put "ー" after "あ" and "ｱ" after "魏"; byte order would put "ｱ" after "あ".
  const char* names[] = {"あ", "ｱ", "Ａ", "", "ー", "魏", "abc", "B", "ｱ魏"};
  std::vector<ToolListItem> rows(9);
  for (int i = 0; i < 9; ++i) {
    rows[i].tool.ID = std::string(1, static_cast<char>('0' + i));
    rows[i].tool.NAME = names[i];
  }
  SortToolList(rows, 0, true);
  EXPECT_EQ(Order(rows), "376184205");
  SortToolList(rows, 0, false);
  EXPECT_EQ(Order(rows), "502481673");
}

TEST(SortToolList, MakerSortsByTheNameAsStoredAndTypeByItsCode) {
  std::vector<ToolListItem> rows(3);
  rows[0].tool.ID = "a";
  // The maker name starting with a kanji sorts after the plain letters B and C.
  rows[0].makerName = "株式会社A";  // shown as "A", sorted by the kanji
  rows[1].tool.ID = "b";
  rows[1].makerName = "B";
  rows[2].tool.ID = "c";
  rows[2].makerName = "C";
  SortToolList(rows, 1, true);
  EXPECT_EQ(Order(rows), "bca");

  const int types[] = {999, 0, 402, 100, 204, 300, 203};
  std::vector<ToolListItem> typed(7);
  for (int i = 0; i < 7; ++i) {
    typed[i].tool.ID = std::string(1, static_cast<char>('0' + i));
    typed[i].tool.TYPE = types[i];
  }
  // Types sort by numeric code: 0, 100, 203, 204, 300, 402 and 999 belong to rows 1, 3, 6, 4, 5, 2
  // and 0.
  SortToolList(typed, 3, true);
  EXPECT_EQ(Order(typed), "1364520");
}

TEST(SortToolList, RowsMoveWholeWithTheirCheckMarksAndConditions) {
  std::vector<ToolListItem> rows(3);
  for (int i = 0; i < 3; ++i) rows[i].tool.ID = std::string(1, static_cast<char>('a' + i));
  rows[0].tool.DIA = 10;
  rows[1].tool.DIA = 2;
  rows[1].checked = true;
  rows[1].feed = 800;  // the rows without a condition sort first by feed
  rows[2].tool.DIA = 6;
  // Sorting by diameter brings b to the front together with its check and feed. Sorting by feed
  // then puts it last, behind the two rows with feed 0.
  SortToolList(rows, 10, true);
  EXPECT_EQ(Order(rows), "bca");
  EXPECT_TRUE(rows[0].checked);
  EXPECT_EQ(rows[0].feed, 800);
  SortToolList(rows, 5, true);
  EXPECT_EQ(rows.back().tool.ID, "b");
}

TEST(SortToolList, UnknownColumnOrTinyListChangesNothing) {
  std::vector<ToolListItem> rows(2);
  rows[0].tool.ID = "b";
  rows[1].tool.ID = "a";
  // Columns 24 and -1 are out of range: the call returns false and the order is unchanged.
  EXPECT_FALSE(SortToolList(rows, 24, true));
  EXPECT_FALSE(SortToolList(rows, -1, true));
  EXPECT_EQ(Order(rows), "ba");

  std::vector<ToolListItem> empty;
  // An empty or one-row list needs no reordering and still reports true.
  EXPECT_TRUE(SortToolList(empty, 0, true));
  std::vector<ToolListItem> single(1);
  single[0].tool.ID = "x";
  EXPECT_TRUE(SortToolList(single, 10, false));
  EXPECT_EQ(Order(single), "x");
}

TEST(SortToolList, NotANumberSortsAfterEveryNumber) {
  std::vector<ToolListItem> rows(40);
  // Every third row from index 0 holds NaN, which gives 14 NaNs and 26 numbers. The numbers must
  // come first in order, then all the NaNs, even though NaN compares false with every number.
  for (int i = 0; i < 40; ++i) rows[i].tool.DIA = i % 3 == 0 ? std::nan("") : 40 - i;
  SortToolList(rows, 10, true);
  for (int i = 0; i < 25; ++i) EXPECT_LE(rows[i].tool.DIA, rows[i + 1].tool.DIA);
  for (int i = 26; i < 40; ++i) EXPECT_TRUE(std::isnan(rows[i].tool.DIA));
}

}  // namespace
}  // namespace browser
