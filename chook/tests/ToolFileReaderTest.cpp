/*
 * Tests ReadToolFile on bytes written to a temporary file, plus the number helper
 * ReadRealAsWholeNumber. Read writes the bytes, reads them back and can report the open result.
 * Cases cover the layout the browser writes, lines that bend the format, damaged files and
 * unreadable paths. Message boxes are captured by a scripted responder installed for the scope of
 * each check.
 */
#include "chook/ToolFileReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "chook/tests/ToolFileFixture.h"
#include "platform/mastercam/Document.h"
#include "platform/mastercam/MessageBox.h"

namespace chook {
namespace {

using fixture::FileBytes;
using fixture::TempFile;
using platform::mastercam::ScopedMessageResponder;
using platform::mastercam::ScriptedResponder;

std::vector<ToolFileRecord> Read(const std::string& bytes, bool* opened = nullptr) {
  TempFile file(bytes);
  std::vector<ToolFileRecord> records;
  const bool result = ReadToolFile(file.Path(), records);
  if (opened != nullptr) *opened = result;
  return records;
}

// Two tools exactly as the browser lays them out; "超硬ソ" in CP932 carries a
// trail byte 0x5C, which must survive.
const std::string kTwoToolFile =
    "\r\n100 - 'K1'12'\x92\xb4\x8d\x64\x83\x5c EM 6'S-1'M-2'C-3'http://x/y'100'2'5'TiAlN'IMAGE note"
    "\r\n200 - 'K1'75'35'20'10'0'4'0'30'2.5'0.1'9.5'10'0'0'0'1'0'10'h6"
    "\r\n300 - '1200.7'360'10000'8000'20'25"
    "\r\n100 - 'K2'3'B2'''''402'1'0''IMAGE "
    "\r\n200 - 'K2'60'60'8'6'0.5'2'10'0'0'0'5'0'0'0'0'0'0'6'"
    "\r\n300 - '0'0'5000'1e+06'12'40";

TEST(ToolFileReader, ReadsTheBrowsersByteLayoutBackFieldByField) {
  bool opened = false;
  const auto records = Read(kTwoToolFile, &opened);
  EXPECT_TRUE(opened);
  ASSERT_EQ(records.size(), 2u);

  const ToolFileRecord& a = records[0];
  EXPECT_EQ(a.MANUFACTURER, 12);
  EXPECT_EQ(a.NAME, "超硬ソ EM 6");
  EXPECT_EQ(a.SERIES, "S-1");
  EXPECT_EQ(a.MODEL, "M-2");
  EXPECT_EQ(a.CODE, "C-3");
  EXPECT_EQ(a.URL, "http://x/y");
  EXPECT_EQ(a.TYPE, 100);
  EXPECT_EQ(a.MATERIAL, 2);
  EXPECT_EQ(a.COATING, 5);
  EXPECT_EQ(a.COATING_NAME, "TiAlN");
  // "IMAGE note" in the last catalogue field is expected to read as image number 0 with empty
  // extra text.
  EXPECT_EQ(a.imageNumber, 0);
  EXPECT_EQ(a.extraText1, "");
  const double shape[] = {a.LENGTH,      a.shoulderLength, a.FLUTE_LENGTH,     a.DIA,
                          a.CRAD,        a.TAPER_ANGLE,    a.TWIST_ANGLE,      a.RAMPING_ANGLE,
                          a.HELICAL_RAD, a.NECK_DIA,       a.NECK_LENGTH,      a.NECK_TAPERANGLE,
                          a.NECK_RAD,    a.NECK_ANGLE,     a.SHANK_TAPERANGLE, a.SHANK_DIA};
  // The real shape fields in file order, skipping FLUTE 4 and SHANK_TYPE 1, which are whole
  // numbers checked below.
  const double expected[] = {75, 35, 20, 10, 0, 0, 30, 2.5, 0.1, 9.5, 10, 0, 0, 0, 0, 10};
  for (std::size_t i = 0; i < std::size(shape); ++i) {
    EXPECT_DOUBLE_EQ(shape[i], expected[i]) << "shape value " << i;
  }
  EXPECT_EQ(a.FLUTE, 4);
  EXPECT_EQ(a.SHANK_TYPE, 1);
  EXPECT_EQ(a.SHANK_SHAPE, "h6");
  // The file holds "1200.7"; the rate is cut to the whole number 1200.
  EXPECT_EQ(a.feedRate, 1200);
  EXPECT_EQ(a.plungeRate, 360);
  EXPECT_EQ(a.retractRate, 10000);
  EXPECT_EQ(a.spindleSpeed, 8000);
  EXPECT_DOUBLE_EQ(a.holderDiameter, 20.0);
  EXPECT_DOUBLE_EQ(a.holderLength, 25.0);
  EXPECT_EQ(a.P0.x, 0.0);  // points are computed later, never read

  const ToolFileRecord& b = records[1];
  EXPECT_EQ(b.NAME, "B2");
  // An empty field between two apostrophes reads as empty text.
  EXPECT_EQ(b.URL, "");
  EXPECT_EQ(b.TYPE, 402);
  EXPECT_EQ(b.COATING_NAME, "");
  EXPECT_DOUBLE_EQ(b.CRAD, 0.5);
  EXPECT_DOUBLE_EQ(b.TAPER_ANGLE, 10);
  EXPECT_EQ(b.SHANK_SHAPE, "");
  EXPECT_EQ(b.spindleSpeed, 1000000);  // "%g" wrote a million in exponent form
}

struct ContentCase {
  const char* name;
  std::string bytes;
  // records is the number of records expected from the bytes.
  std::size_t records;
  std::function<void(const std::vector<ToolFileRecord>&)> check;
};

TEST(ToolFileReader, HandlesEachKindOfContentAsTheFormatDefines) {
  const std::string tool =
      "\r\n100 - 'K'1'A'''''''100'0'0''IMAGE \r\n200 - 'K'50'30'12'6\r\n300 - '1'2'3'4'5'6";
  const ContentCase cases[] = {
      {"empty file", "", 0, nullptr},
      {"no cutting-data line", "\r\n100 - 'K'1'A\r\n200 - 'K'50'30", 0, nullptr},
      {"orphan cutting-data line", "\r\n300 - '100'50'10'2000'8'30", 1,
       [](const auto& r) {
         // A cutting-data line with no tool before it still yields a record, with the catalogue
         // and shape values left cleared. 2000 is its fourth field, the spindle speed.
         EXPECT_EQ(r[0].NAME, "");
         EXPECT_EQ(r[0].TYPE, 0);
         EXPECT_EQ(r[0].DIA, 0.0);
         EXPECT_EQ(r[0].LENGTH, 0.0);
         EXPECT_EQ(r[0].spindleSpeed, 2000);
       }},
      {"short shape line leaves the rest at 0", tool, 1,
       [](const auto& r) {
         EXPECT_EQ(r[0].DIA, 6.0);
         EXPECT_EQ(r[0].CRAD, 0.0);
         EXPECT_EQ(r[0].SHANK_DIA, 0.0);
         EXPECT_EQ(r[0].SHANK_SHAPE, "");
       }},
      {"each tool starts from a cleared record", tool + "\r\n300 - '9", 2,
       [](const auto& r) {
         // The second tool has only a cutting line, and its record takes nothing over from the
         // first.
         EXPECT_EQ(r[1].NAME, "");
         EXPECT_EQ(r[1].DIA, 0.0);
         EXPECT_EQ(r[1].feedRate, 9);
         EXPECT_EQ(r[1].plungeRate, 0);
       }},
      {"apostrophe in a name shifts the later fields", "\r\n100 - 'K'1'Bob's mill'S'M'C'U'200\r\n300 - '1", 1,
       [](const auto& r) {
         // Fields are split at every apostrophe with no quoting, so "Bob's mill" becomes two
         // fields and each later field moves along by one.
         EXPECT_EQ(r[0].NAME, "Bob");
         EXPECT_EQ(r[0].SERIES, "s mill");
         EXPECT_EQ(r[0].TYPE, 0);  // field 7 now holds "U"
       }},
      {"a blank before the tag makes a foreign line", "\r\n 100 - 'K'1'A'''''''100\r\n300 - '1", 1,
       [](const auto& r) { EXPECT_EQ(r[0].NAME, ""); }},
      {"foreign lines between and inside tools are skipped",
       "junk\r\n100 - 'K'1'A\r\n# comment\r\n\r\n200 - 'K'50\r\n300 - '1\r\ntrailer", 1,
       [](const auto& r) {
         // Unknown lines, comments and blank lines are passed over without ending the current
         // tool.
         EXPECT_EQ(r[0].NAME, "A");
         EXPECT_EQ(r[0].LENGTH, 50.0);
       }},
      {"LF line ends", "\n100 - 'K'1'A\n200 - 'K'50\n300 - '7'1'2'3'4'5", 1,
       [](const auto& r) {
         // LF alone also ends a line; holderLength is the sixth cutting field, 5.
         EXPECT_EQ(r[0].NAME, "A");
         EXPECT_EQ(r[0].holderLength, 5.0);
       }},
      {"the tag inside a text is removed as well", "\r\n100 - 'K'1'X100 - 'Y\r\n300 - '1", 1,
       [](const auto& r) { EXPECT_EQ(r[0].NAME, "XY"); }},
      {"fields past the table are ignored", "\r\n300 - '1'2'3'4'5'6'7'8", 1,
       [](const auto& r) { EXPECT_EQ(r[0].holderLength, 6.0); }},
  };
  for (const ContentCase& c : cases) {
    SCOPED_TRACE(c.name);
    bool opened = false;
    const auto records = Read(c.bytes, &opened);
    EXPECT_TRUE(opened);
    // Opening succeeds in every case here: content never makes ReadToolFile report failure.
    ASSERT_EQ(records.size(), c.records);
    if (c.check) c.check(records);
  }
}

TEST(ToolFileReader, SurvivesBrokenFilesAndKeepsWhatWasRead) {
  const std::string good = kTwoToolFile;
  // One line of 2 000 000 bytes ahead of the two good tools.
  const std::string overlong = "\r\n100 - 'K'1'" + std::string(2'000'000, 'A') + "\r\n300 - '1";
  const struct {
    const char* name;
    std::string bytes;
    std::size_t records;
  } cases[] = {
      {"truncated inside a tool", good + "\r\n100 - 'K3'1'C\r\n200 - 'K3'5", 2},
      {"truncated inside a character", good + "\r\n100 - 'K3'1'\x92", 2},
      {"bytes that are not CP932", "\r\n100 - 'K'1'A\xff\x80\xa0Z\x81'S\r\n300 - '1" + good, 3},
      {"binary noise", std::string("\0\x01\x02\r\r\n\xfe\xfe", 8) + good, 2},
      {"an overlong line", overlong + good, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto records = Read(c.bytes);
    ASSERT_EQ(records.size(), c.records);
    // The second-last record is the first tool of kTwoToolFile in each case, so the good tools
    // come through intact after the damage.
    EXPECT_EQ(records[records.size() - 2].NAME, "超硬ソ EM 6");
  }
  const auto invalid = Read(cases[2].bytes);
  // Each byte that is not valid CP932 is expected as '?', and the next field is still split off at
  // the apostrophe.
  EXPECT_EQ(invalid[0].NAME, "A???Z?");
  EXPECT_EQ(invalid[0].SERIES, "S");
}

TEST(ToolFileReader, TellsTheUserWhenTheFileCannotBeOpened) {
  // A folder opens for reading here but fails on the first read.
  const std::string folder = std::filesystem::temp_directory_path().string();
  for (const std::string& path : {std::string("/nonexistent/convertToolFile.txt3"), folder}) {
    SCOPED_TRACE(path);
    ScriptedResponder script;
    ScopedMessageResponder installed(script);
    // Pre-filled with one record, to show that a failed open leaves the vector's size unchanged.
    std::vector<ToolFileRecord> records(1);
    EXPECT_FALSE(ReadToolFile(path, records));
    EXPECT_EQ(records.size(), 1u);
    // Each failing path shows the one message once.
    EXPECT_EQ(script.Texts(), (std::vector<std::string>{"ファイルが開けません"}));
  }
}

// The whole and real fields read as the C library does (platform/text); the four rates are read
// as real numbers and cut to whole ones, so the exponent form "%g" writes keeps its value.
TEST(ToolFileReader, ReadsRatesAsRealNumbersCutToWholeOnes) {
  const struct {
    const char* text;
    // The int expected from the text.
    int realAsWhole;
  } cases[] = {
      {"42", 42},
      {"  -12abc", -12},
      {"1200.7", 1200},
      {"-3.7", -3},
      {"1e+06", 1000000},
      {"1.23457e+06", 1234570},
      {"1e-05", 0},
      {"", 0},
      {"IMAGE ", 0},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
      {"1e300", INT_MAX},
      {"-1e999", INT_MIN},
      {"nan", 0},
  };
  // Expected to cut toward zero (−3.7 gives −3) and to clamp to INT_MIN or INT_MAX when out of
  // range. Text with no number, and nan, give 0.
  for (const auto& c : cases) EXPECT_EQ(ReadRealAsWholeNumber(c.text), c.realAsWhole) << c.text;
}

}  // namespace
}  // namespace chook
