/*
 * Covers the header file that orders and sizes the list's columns. ListHeaderConfig starts with
 * eleven default entries when the file is missing and with none when it exists, Read appends
 * column and width pairs from name,width lines until the first line without a name and comma, and
 * Write puts them back as CP932 lines. Problems go to a message callback. The ListHeaderItems
 * functions turn entries into one item per column, configured ones first and shown, then move
 * items, set widths and return the shown entries again.
 */
#include "browser/model/ListHeaderConfig.h"

#include <gtest/gtest.h>

#include "browser/model/ListHeaderItems.h"
#include "platform/testing/TemporaryFolder.h"

namespace browser {
namespace {

using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

using Entries = std::vector<ListHeaderEntry>;

class ListHeaderConfigTest : public ::testing::Test {
 protected:
  ListHeaderConfig Make() {
    // Every message the config reports is collected, so the tests can compare them in order.
    return ListHeaderConfig([this](const std::string& text) { messages.push_back(text); }, path);
  }

  TemporaryFolder dir;
  std::string path = dir.File("cindralHeader.txt");
  std::vector<std::string> messages;
};

const Entries kDefaults = {{0, 250}, {1, 110}, {2, 100}, {10, 70}, {11, 70}, {9, 50},
                           {12, 50}, {3, 100}, {4, 140}, {5, 60},  {6, 70}};

TEST_F(ListHeaderConfigTest, MissingFileGivesTheElevenDefaultColumns) {
  ListHeaderConfig config = Make();
  EXPECT_EQ(config.entries, kDefaults);
  // Read fails on a missing file and leaves the defaults as they were.
  EXPECT_FALSE(config.Read());
  EXPECT_EQ(config.entries, kDefaults);
}

TEST_F(ListHeaderConfigTest, ReadsColumnsUntilTheFirstLineWithoutNameAndComma) {
  // Widths parse like atoi: leading digits only, so 120px gives 120, abc gives 0 and -5 stays
  // negative. A bare LF and a last line with no break still count as lines, while an empty name
  // ends the reading.
  const struct {
    const char* name;
    std::string bytes;
    Entries entries;
  } cases[] = {
      {"empty file", "", {}},
      {"two lines", "\x8E\xF1\x8C\x61,80\r\n\x8D\x48\x8B\xEF\x96\xBC,200\r\n", {{17, 80}, {0, 200}}},
      {"line without comma ends it",
       "\x8E\xF1\x8C\x61,80\r\nabc\r\n\x8D\x48\x8B\xEF\x96\xBC,200\r\n",
       {{17, 80}}},
      {"empty line ends it", "\x8E\xF1\x8C\x61,80\r\n\r\n\x8D\x48\x8B\xEF\x96\xBC,200\r\n", {{17, 80}}},
      {"comma first ends it", ",80\r\n\x8E\xF1\x8C\x61,80\r\n", {}},
      {"widths like atoi",
       "\x8E\xF1\x8C\x61,120px\r\n\x8D\x48\x8B\xEF\x96\xBC,abc\n\x8E\xF1\x8C\x61,-5",
       {{17, 120}, {0, 0}, {17, -5}}},
  };
  for (const auto& c : cases) {
    WriteBytes(path, c.bytes);
    ListHeaderConfig config = Make();
    // Because the file exists, construction leaves the entries empty, and only Read fills them.
    EXPECT_TRUE(config.entries.empty()) << c.name;
    EXPECT_TRUE(config.Read()) << c.name;
    EXPECT_EQ(config.entries, c.entries) << c.name;
  }
  // None of these files holds an unknown name, so nothing is reported.
  EXPECT_TRUE(messages.empty());
}

TEST_F(ListHeaderConfigTest, UnknownNameIsReportedAndSkipped) {
  // 首径,80 / foo,30 / 工具名,200
  WriteBytes(path, "\x8E\xF1\x8C\x61,80\r\nfoo,30\r\n\x8D\x48\x8B\xEF\x96\xBC,200\r\n");
  ListHeaderConfig config = Make();
  EXPECT_TRUE(config.Read());
  // The unknown line is dropped, but reading goes on, so the line after it is still taken.
  EXPECT_EQ(config.entries, (Entries{{17, 80}, {0, 200}}));
  EXPECT_EQ(messages,
            std::vector<std::string>{
                "false:ヘッダーの読み込みに不具合が生じました\nfoo\n\ncindralHeader.txtを削除してください"});
}

TEST_F(ListHeaderConfigTest, ReadAppendsToTheEntriesItHas) {
  WriteBytes(path, "\x8E\xF1\x8C\x61,80\r\n");
  ListHeaderConfig config = Make();
  config.SetDefaults();
  // Read appends, so the eleven defaults stay and the file's one entry comes twelfth.
  EXPECT_TRUE(config.Read());
  EXPECT_EQ(config.entries.size(), 12u);
  EXPECT_EQ(config.entries.back(), (ListHeaderEntry{17, 80}));
}

TEST_F(ListHeaderConfigTest, WritesNameCommaWidthLinesInCp932) {
  ListHeaderConfig config = Make();
  config.entries = {{0, 250}, {17, 80}};
  EXPECT_TRUE(config.Write());
  EXPECT_EQ(ReadBytes(path), "\x8D\x48\x8B\xEF\x96\xBC,250\r\n\x8E\xF1\x8C\x61,80\r\n");
  config.entries.clear();
  // Writing no entries still succeeds and leaves an empty file.
  EXPECT_TRUE(config.Write());
  EXPECT_EQ(ReadBytes(path), "");
  // The folder does not exist, so the file cannot be opened and Write returns false. No callback
  // is given here.
  EXPECT_FALSE(ListHeaderConfig(nullptr, dir.File("missing/cindralHeader.txt")).Write());
}

TEST_F(ListHeaderConfigTest, HeaderEnumOfAMissingEntryIsReported) {
  ListHeaderConfig config = Make();
  int column = -1;
  // A position in the entries maps to its column: position 3 of the defaults is column 10.
  // Positions 11 and -1 lie outside eleven entries; each of them fails, reports one message and
  // leaves column as it was.
  EXPECT_TRUE(config.get_nHeaderEnum(3, column));
  EXPECT_EQ(column, 10);
  EXPECT_FALSE(config.get_nHeaderEnum(11, column));
  EXPECT_FALSE(config.get_nHeaderEnum(-1, column));
  EXPECT_EQ(column, 10);
  EXPECT_EQ(messages, (std::vector<std::string>{"err: get_nHeaderEnum", "err: get_nHeaderEnum"}));
}

TEST(ListHeaderItems, ConfiguredColumnsComeFirstThenTheOthersByIndex) {
  // The configured entries come first with their widths and are shown. The other columns follow in
  // index order at width 100 and hidden, so once column 17 is taken out, column 16 sits at
  // position 17 and column 18 at position 18.
  const std::vector<ListHeaderItem> items = MakeListHeaderItems({{17, 80}, {0, 200}});
  ASSERT_EQ(items.size(), 24u);
  EXPECT_EQ(items[0], (ListHeaderItem{80, 17, true}));
  EXPECT_EQ(items[1], (ListHeaderItem{200, 0, true}));
  EXPECT_EQ(items[2], (ListHeaderItem{100, 1, false}));
  EXPECT_EQ(items[17], (ListHeaderItem{100, 16, false}));
  EXPECT_EQ(items[18], (ListHeaderItem{100, 18, false}));
  EXPECT_EQ(items[23], (ListHeaderItem{100, 23, false}));
  // With no entries, every column is hidden at width 100, starting with column 0.
  EXPECT_EQ(MakeListHeaderItems({}).front(), (ListHeaderItem{100, 0, false}));
}

TEST_F(ListHeaderConfigTest, ColumnListedTwiceIsOneItemAtItsFirstPlace) {
  // Column 0 is listed twice: it yields one item at its first place with its first width, and
  // ShownListHeaderEntries returns only the shown items as column and width pairs, in order.
  WriteBytes(path, "\x8d\x48\x8b\xef\x96\xbc,250\r\n\x8e\xf1\x8c\x61,80\r\n\x8d\x48\x8b\xef\x96\xbc,100\r\n");
  ListHeaderConfig config = Make();
  ASSERT_TRUE(config.Read());
  const std::vector<ListHeaderItem> items = MakeListHeaderItems(config.entries);
  ASSERT_EQ(items.size(), 24u);
  EXPECT_EQ(items[0], (ListHeaderItem{250, 0, true}));
  EXPECT_EQ(items[1], (ListHeaderItem{80, 17, true}));
  EXPECT_EQ(ShownListHeaderEntries(items), (Entries{{0, 250}, {17, 80}}));
}

TEST(ListHeaderItems, MovesWholeItemsAndNothingAtTheEnds) {
  std::vector<ListHeaderItem> items = MakeListHeaderItems({{17, 80}, {0, 200}});
  const std::vector<ListHeaderItem> before = items;
  // A move past either end, or from an index of -1, returns false and changes nothing.
  EXPECT_FALSE(MoveListHeaderItem(items, 0, -1));
  EXPECT_FALSE(MoveListHeaderItem(items, 23, +1));
  EXPECT_FALSE(MoveListHeaderItem(items, -1, +1));
  EXPECT_EQ(items, before);
  // Moving item 2 up swaps it with item 1. The hidden column 1 now sits between the shown ones,
  // and they keep their order.
  EXPECT_TRUE(MoveListHeaderItem(items, 2, -1));
  EXPECT_EQ(items[1], (ListHeaderItem{100, 1, false}));
  EXPECT_EQ(items[2], (ListHeaderItem{200, 0, true}));
  EXPECT_EQ(ShownListHeaderEntries(items), (Entries{{17, 80}, {0, 200}}));
}

TEST(ListHeaderItems, WidthTextOfZeroKeepsTheWidth) {
  ListHeaderItem item{100, 3, true};
  // Empty, zero and non-numeric texts all parse to 0, which keeps the old width.
  for (const char* text : {"", "0", "abc"}) {
    SetListHeaderItemWidth(item, text);
    EXPECT_EQ(item.width, 100) << text;
  }
  SetListHeaderItemWidth(item, "75");
  EXPECT_EQ(item.width, 75);
}

}  // namespace
}  // namespace browser
