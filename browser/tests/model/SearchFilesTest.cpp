/*
 * Tests the helpers around a search: the paging clause added to a condition, the CP932 maker file
 * written from the catalogue's makers, and the reading of the condition left in sql.txt.
 */
#include "browser/model/SearchFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/TemporaryFolder.h"
#include "platform/text/CodePage.h"

namespace browser {
namespace {

using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

TEST(SearchFiles, ThePageConditionOrdersEqualDiametersByTheToolsKey) {
  // Ordering by diameter and then by ID gives tools of equal diameter a fixed order from page to
  // page. An offset near the int maximum is printed in full.
  EXPECT_EQ(PageCondition("where DIA = 2 ", 20, 10),
            "where DIA = 2 order by DIA, TOOL_ATTRIBUTE.ID offset 20 rows fetch next 10 rows only");
  EXPECT_EQ(PageCondition("", 2147483640, 10),
            "order by DIA, TOOL_ATTRIBUTE.ID offset 2147483640 rows fetch next 10 rows only");
}

TEST(SearchFiles, TheMakerFileHasOneCp932LinePerMakerWithoutTheCompanyWord) {
  TemporaryFolder folder;
  CindralLib::MakerMap makers;
  // The lines come out in maker number order, both company words are removed, and an empty name
  // still gets its line.
  makers[12].NAME_JP = "株式会社ミカゲ株式会社精密";
  makers[3].NAME_JP = "東雲ツーリング";
  makers[7].NAME_JP = "";
  ASSERT_TRUE(WriteMakerFileText(folder.File("maker.txt"), makers));
  EXPECT_EQ(ReadBytes(folder.File("maker.txt")),
            platform::text::Utf8ToCp932("3:東雲ツーリング\r\n7:\r\n12:ミカゲ精密\r\n"));
  // No file can be opened in a folder that does not exist, so the write returns false.
  EXPECT_FALSE(WriteMakerFileText(folder.File("missing/maker.txt"), makers));
}

TEST(SearchFiles, ALineBreakInAMakersNameBecomesABlankSoEveryMakerKeepsOneLine) {
  CindralLib::MakerMap makers;
  // Each CR or LF becomes a blank rather than a line end, so the embedded 99: stays inside maker
  // 1's line. MakerFileText ends lines with LF, while the written file uses CRLF.
  makers[1].NAME_JP = "東雲\n99:偽物";
  makers[2].NAME_JP = "ミカゲ\r精密";
  makers[3].NAME_JP = "\r\n株式会社ツール\r\n";
  EXPECT_EQ(MakerFileText(makers), "1:東雲 99:偽物\n2:ミカゲ 精密\n3:  ツール  \n");
}

TEST(SearchFiles, TheConditionIsTheLinesOfSqlTxtJoinedAsTheyStand) {
  TemporaryFolder folder;
  const std::string sql = folder.File("sql.txt");
  std::string condition = "kept";
  // A missing file returns Missing and leaves the condition as it was.
  EXPECT_EQ(ReadConditionFile(sql, condition), ConditionFile::Missing);
  EXPECT_EQ(condition, "kept");

  WriteBytes(sql,
             platform::text::Utf8ToCp932("where NAME like '%ボール%'\r\n and DIA > 1 \r\n\r\nand 1 = 1"));
  condition.clear();
  EXPECT_EQ(ReadConditionFile(sql, condition), ConditionFile::Read);
  // The lines are joined with no separator and no trimming, and the empty line adds nothing.
  EXPECT_EQ(condition, "where NAME like '%ボール%' and DIA > 1 and 1 = 1");

  std::filesystem::remove(sql);
  std::filesystem::create_directory(sql);
  // A directory at the path cannot be read as a file: the result is Unreadable and the condition
  // is cleared.
  EXPECT_EQ(ReadConditionFile(sql, condition), ConditionFile::Unreadable);
  EXPECT_EQ(condition, "");
}

}  // namespace
}  // namespace browser
