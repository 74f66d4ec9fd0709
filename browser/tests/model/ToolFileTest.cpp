/*
 * Checks how the tool file is formatted and written. FormatToolFileLines turns one list row into
 * three lines tagged 100, 200 and 300, with fields separated by apostrophes. WriteCheckedTools
 * writes the rows whose check is set, with CR LF line ends, and returns a ToolExportResult that
 * ToolExportMessage turns into a message. Each test gets its own temporary folder, settings loaded
 * from an ini path in that folder, and an output path there that does not exist at the start.
 */
#include "browser/model/ToolFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/TemporaryFolder.h"

namespace browser {
namespace {

using platform::testing::FileSizeLimit;
using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

class ToolFileTest : public ::testing::Test {
 protected:
  // A square end mill whose catalogue gives no shoulder length, without a condition.
  static ToolListItem SquareEndMill() {
    ToolListItem row;
    CindralLib::ToolData& t = row.tool;
    t.ID = "T-001";
    t.MANUFACTURER = 3;
    t.NAME = "EM 6x50 Z4";
    t.SERIES = "S1";
    t.MODEL = "M1";
    t.CODE = "C1";
    t.TYPE = 100;
    t.MATERIAL = 1;
    t.COATING = 2;
    t.COATING_NAME = "TiAlN";
    t.LENGTH = 50;
    t.FLUTE_LENGTH = 12;
    t.DIA = 6;
    t.FLUTE = 4;
    t.TWIST_ANGLE = 30;
    t.RAMPING_ANGLE = 0.0001;
    t.HELICAL_RAD = 1234567;
    t.NECK_DIA = 5.5;
    t.NECK_LENGTH = 20;
    t.SHANK_TYPE = 1;
    t.SHANK_DIA = 6;
    return row;
  }

  // The fields of line `line` (0: 100, 1: 200, 2: 300) of one row, after its tag.
  std::vector<std::string> Fields(const ToolListItem& row, int line) {
    // FormatToolFileLines puts a line break before each line, so the loop stops just past the
    // break in front of the wanted line.
    std::string text;
    FormatToolFileLines(row, settings, text);
    std::size_t start = 0;
    for (int i = 0; i <= line; ++i) start = text.find('\n', start) + 1;
    // The seven characters skipped, such as "100 - '", are the tag and its first apostrophe. For
    // the last line no break follows: find gives npos and the substring runs to the end of the
    // text.
    const std::string body = text.substr(start + 7, text.find('\n', start) - start - 7);
    std::vector<std::string> fields;
    std::size_t from = 0;
    // Each apostrophe closes a field, and the text after the last one is pushed too. A line that
    // ends in an apostrophe therefore yields a final empty field.
    for (std::size_t quote = body.find('\''); quote != std::string::npos; quote = body.find('\'', from)) {
      fields.push_back(body.substr(from, quote - from));
      from = quote + 1;
    }
    fields.push_back(body.substr(from));
    return fields;
  }

  // A fresh folder for each test means no file left by an earlier test is ever seen.
  TemporaryFolder dir;
  IniSettings settings{dir.File("ini.txt"), nullptr};
  std::string path = dir.File("convertToolFile.txt3");
};

// Worked values: 40 is the settings' share of LENGTH 50, and 166.5 is 333 × 50 / 100. The 12 is
// the holder diameter derived from DIA 6, and HELICAL_RAD 1234567 is printed with six significant
// digits as 1.23457e+06.
TEST_F(ToolFileTest, OneCheckedToolGivesThreeLinesEachAfterALineBreak) {
  ToolListItem row = SquareEndMill();
  row.feed = 333;
  row.spindle = 5000;
  settings.zFeed = 50;
  ASSERT_EQ(WriteCheckedTools({row}, {true}, settings, path), ToolExportResult::Written);
  EXPECT_EQ(ReadBytes(path),
            "\r\n100 - 'T-001'3'EM 6x50 Z4'S1'M1'C1''100'1'2'TiAlN'IMAGE "
            "\r\n200 - 'T-001'50'40'12'6'0'4'0'30'0.0001'1.23457e+06'5.5'20'0'0'0'1'0'6'"
            "\r\n300 - '333'166.5'10000'5000'12'25");
}

// Only the check vector decides: rows[0] has its own flag set yet is skipped. The old, longer
// content must be replaced rather than partly overwritten, so the file must equal exactly the two
// formatted rows.
TEST_F(ToolFileTest, OnlyCheckedListRowsAreWrittenInListOrder) {
  std::vector<ToolListItem> rows(5, SquareEndMill());
  for (int i = 0; i < 5; ++i) rows[i].tool.ID = "T" + std::to_string(i + 1);
  rows[0].checked = true;  // the list's check boxes decide, not the rows' flags
  WriteBytes(path, "old content that is longer than the new one, to be replaced");
  ASSERT_EQ(WriteCheckedTools(rows, {false, true, false, false, true}, settings, path),
            ToolExportResult::Written);
  std::string expected;
  FormatToolFileLines(rows[1], settings, expected);
  FormatToolFileLines(rows[4], settings, expected);
  std::string crlf;
  // FormatToolFileLines ends lines with a bare line feed while the file holds CR LF, so the
  // expectation is converted.
  for (char c : expected) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(ReadBytes(path), crlf);
  // T2 directly follows the first tag: one break plus the seven-character tag makes 8, so row 1 is
  // written first.
  EXPECT_EQ(expected.find("T2"), expected.find("\n100 - '") + 8);
  EXPECT_NE(expected.find("\n100 - 'T5'"), std::string::npos);
}

// Worked cases with LENGTH 50. No catalogue value with share 80 gives 40, and a flute of 45 raises
// it to 45. A catalogue value of 30 is used whatever the share, and a flute of 35 raises it to 35.
// All zeros give 0.
TEST_F(ToolFileTest, ShoulderLengthIsTheCatalogueValueOrAShareOfTheLengthButNeverBelowTheFlute) {
  const struct {
    double sholderLength, length, fluteLength;
    int shoulder;
    const char* written;
  } cases[] = {
      {0, 50, 12, 80, "40"},  {0, 50, 45, 80, "45"},  {30, 50, 12, 80, "30"},
      {30, 50, 12, 10, "30"}, {30, 50, 35, 80, "35"}, {0, 50, 0, 0, "0"},
  };
  for (const auto& c : cases) {
    ToolListItem row = SquareEndMill();
    row.tool.SHOLDER_LENGTH = c.sholderLength;
    row.tool.LENGTH = c.length;
    row.tool.FLUTE_LENGTH = c.fluteLength;
    settings.shoulder = c.shoulder;
    EXPECT_EQ(Fields(row, 1)[2], c.written) << c.sholderLength << " " << c.fluteLength << " " << c.shoulder;
  }
}

// Plunge is feed × zFeed / 100, so 333 × 50 / 100 = 166.5 and 1000 × 150 / 100 = 1500. Holder
// diameter is DIA × holderDia / 100, so 6 × 150 / 100 = 9 and 0.5 × 200 / 100 = 1. The 10000 and
// 25 come from the settings.
TEST_F(ToolFileTest, CuttingLineTakesTheConditionAndTheOutputSettings) {
  const struct {
    double feed, spindle, dia;
    int zFeed, holderDia;
    std::vector<std::string> line;
  } cases[] = {
      {0, 0, 6, 100, 200, {"0", "0", "10000", "0", "12", "25"}},  // no condition taken
      {333, 8000, 6, 50, 200, {"333", "166.5", "10000", "8000", "12", "25"}},
      {1000, 8000, 0.5, 150, 200, {"1000", "1500", "10000", "8000", "1", "25"}},
      {1000, 8000, 6, 0, 150, {"1000", "0", "10000", "8000", "9", "25"}},
  };
  for (const auto& c : cases) {
    ToolListItem row = SquareEndMill();
    row.feed = c.feed;
    row.spindle = c.spindle;
    row.tool.DIA = c.dia;
    settings.zFeed = c.zFeed;
    settings.holderDia = c.holderDia;
    EXPECT_EQ(Fields(row, 2), c.line) << c.feed << " " << c.zFeed;
  }
}

TEST_F(ToolFileTest, TextsAreWrittenInCp932AndNeverShiftAField) {
  ToolListItem row = SquareEndMill();
  row.tool.NAME = "超硬EM 3/8' é";                  // Japanese, an apostrophe, a character CP932 lacks
  row.tool.COMMENT = "line1\r\nline2\nline3\rend";  // line breaks of every kind
  row.tool.SHANK_SHAPE = "'";
  row.tool.URL = "http://x/?a='b'";
  ASSERT_EQ(WriteCheckedTools({row}, {true}, settings, path), ToolExportResult::Written);
  const std::string bytes = ReadBytes(path);
  // The name is stored in CP932. Each apostrophe is replaced by the same two bytes used in the
  // URL, and é, which CP932 lacks, becomes a question mark.
  EXPECT_NE(bytes.find("'\x92\xB4\x8D\x64"
                       "EM 3/8\x81\x66 ?'"),
            std::string::npos);
  // Each kind of line break, CR LF, LF or CR alone, becomes one space, and the comment still ends
  // its line.
  EXPECT_NE(bytes.find("'IMAGE line1 line2 line3 end\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("'http://x/?a=\x81\x66"
                       "b\x81\x66'"),
            std::string::npos);
  // A SHANK_SHAPE made of only an apostrophe is replaced too, so the line tagged 200 still ends
  // right before the break and the 300 tag.
  EXPECT_NE(bytes.find("'6'\x81\x66\r\n300"), std::string::npos);

  // Field counts stay at 12 and 20, and the file holds exactly three line feeds, so no text added
  // a field or a line.
  EXPECT_EQ(Fields(row, 0).size(), 12u);
  EXPECT_EQ(Fields(row, 1).size(), 20u);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3);
}

// The path member is copied into the cases when they are built. Every case checks that the
// fixture's output path is still absent afterwards.
TEST_F(ToolFileTest, NothingToWriteOrNoFileGivesItsMessageAndCreatesNoFile) {
  const struct {
    const char* name;
    std::vector<bool> checks;
    std::string path;
    ToolExportResult result;
    const char* message;
  } cases[] = {
      {"no rows", {}, path, ToolExportResult::NoRows, "出力するファイルがありません。"},
      {"none checked",
       {false, false},
       path,
       ToolExportResult::NothingChecked,
       "取り込めるチェックが一つもありません。"},
      {"missing folder",
       {true},
       dir.File("missing/convertToolFile.txt3"),
       ToolExportResult::CannotWrite,
       "何らかの要因で工具データを書き込めません。"},
      {"empty path", {true}, "", ToolExportResult::CannotWrite, "何らかの要因で工具データを書き込めません。"},
  };
  const std::vector<ToolListItem> rows(2, SquareEndMill());
  for (const auto& c : cases) {
    const ToolExportResult result = WriteCheckedTools(rows, c.checks, settings, c.path);
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(ToolExportMessage(result), c.message) << c.name;
    EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
  }
  // Success has an empty message.
  EXPECT_EQ(ToolExportMessage(ToolExportResult::Written), "");
}

TEST_F(ToolFileTest, FailedWriteAfterASuccessfulOpenIsNoSuccessAndLeavesNoFile) {
  // The plug-in would import a cut-short file after Cancel, so none may stay.
  {
    FileSizeLimit limit(16);  // the open succeeds, the write stops after 16 bytes
    EXPECT_EQ(WriteCheckedTools({SquareEndMill()}, {true}, settings, path), ToolExportResult::CannotWrite);
  }
  // A write that stopped partway must remove what it wrote.
  EXPECT_FALSE(std::filesystem::exists(path));

  // On /dev/full the open succeeds but every write fails; the check is skipped where the device
  // does not exist.
  if (!std::filesystem::exists("/dev/full")) return;
  EXPECT_EQ(WriteCheckedTools({SquareEndMill()}, {true}, settings, "/dev/full"),
            ToolExportResult::CannotWrite);
  // The failed write leaves the device in place.
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

}  // namespace
}  // namespace browser
