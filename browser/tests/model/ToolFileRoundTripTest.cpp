// The tool file as the plug-in's own reader sees it.
#include <gtest/gtest.h>

#include "browser/model/ToolFile.h"
#include "chook/ToolFileReader.h"
#include "platform/testing/TemporaryFolder.h"

namespace browser {
namespace {

TEST(ToolFileRoundTrip, PlugInReadsEveryFieldOfEveryCheckedTool) {
  platform::testing::TemporaryFolder dir;
  // Settings are loaded from an ini path in a new temporary folder. The retract rate, holder
  // length and holder share expected below come from them; only zFeed is set here.
  IniSettings settings(dir.File("ini.txt"), nullptr);
  // Plunge rate is feed times the zFeed percentage: 1200 × 50 / 100 gives the 600 checked below.
  settings.zFeed = 50;

  ToolListItem ball;
  CindralLib::ToolData& b = ball.tool;
  b.ID = "B-1";
  b.MANUFACTURER = 7;
  // Apostrophes separate the fields, so each one in a text comes back from the reader as ’, as the
  // NAME and URL expectations show.
  b.NAME = "超硬ボール R3 'L'";
  b.SERIES = "シリーズ";
  // The CR LF pair inside a text comes back as one space, "M 2", so the record keeps to its lines.
  b.MODEL = "M\r\n2";
  b.CODE = "C-2";
  b.URL = "http://example.invalid/b?x='1'";
  b.TYPE = 200;
  b.MATERIAL = 1;
  b.COATING = 4;
  b.COATING_NAME = "DLC";
  // The line break in the comment must not split the record either; the reader still finds exactly
  // two records.
  b.COMMENT = "注意\n改行";
  b.LENGTH = 80;
  b.SHOLDER_LENGTH = 30;
  b.FLUTE_LENGTH = 9;
  b.DIA = 6;
  b.CRAD = 3;
  b.FLUTE = 2;
  b.TWIST_ANGLE = 30;
  b.NECK_DIA = 5.8;
  b.NECK_LENGTH = 24;
  b.SHANK_TYPE = 1;
  b.SHANK_DIA = 6;
  b.SHANK_SHAPE = "ストレート";
  ball.feed = 1200;
  ball.spindle = 1500000;  // printed as 1.5e+06

  // Only a few fields are set. With SHOLDER_LENGTH left at zero, the shoulder of 40 is derived
  // from LENGTH 50. The holder diameter of 20 is twice DIA 10, just as 12 is twice DIA 6.
  ToolListItem square;
  square.tool.ID = "S-1";
  square.tool.NAME = "EM";
  square.tool.LENGTH = 50;
  square.tool.FLUTE_LENGTH = 12;
  square.tool.DIA = 10;

  const std::string path = dir.File("convertToolFile.txt3");
  // The check list runs parallel to the rows. Both are checked, so both come back, in list order.
  ASSERT_EQ(WriteCheckedTools({ball, square}, {true, true}, settings, path), ToolExportResult::Written);
  std::vector<chook::ToolFileRecord> records;
  ASSERT_TRUE(chook::ReadToolFile(path, records));
  ASSERT_EQ(records.size(), 2u);

  const chook::ToolFileRecord& r = records[0];
  EXPECT_EQ(r.MANUFACTURER, 7);
  EXPECT_EQ(r.NAME, "超硬ボール R3 ’L’");
  EXPECT_EQ(r.SERIES, "シリーズ");
  EXPECT_EQ(r.MODEL, "M 2");
  EXPECT_EQ(r.CODE, "C-2");
  EXPECT_EQ(r.URL, "http://example.invalid/b?x=’1’");
  EXPECT_EQ(r.TYPE, 200);
  EXPECT_EQ(r.MATERIAL, 1);
  EXPECT_EQ(r.COATING, 4);
  EXPECT_EQ(r.COATING_NAME, "DLC");
  EXPECT_EQ(r.LENGTH, 80);
  EXPECT_EQ(r.shoulderLength, 30);
  EXPECT_EQ(r.FLUTE_LENGTH, 9);
  EXPECT_EQ(r.DIA, 6);
  EXPECT_EQ(r.CRAD, 3);
  EXPECT_EQ(r.FLUTE, 2);
  EXPECT_EQ(r.TWIST_ANGLE, 30);
  EXPECT_EQ(r.NECK_DIA, 5.8);
  EXPECT_EQ(r.NECK_LENGTH, 24);
  EXPECT_EQ(r.SHANK_TYPE, 1);
  EXPECT_EQ(r.SHANK_DIA, 6);
  EXPECT_EQ(r.SHANK_SHAPE, "ストレート");
  EXPECT_EQ(r.feedRate, 1200);
  EXPECT_EQ(r.plungeRate, 600);
  EXPECT_EQ(r.retractRate, 10000);
  EXPECT_EQ(r.spindleSpeed, 1500000);
  EXPECT_EQ(r.holderDiameter, 12);
  EXPECT_EQ(r.holderLength, 25);

  EXPECT_EQ(records[1].NAME, "EM");
  EXPECT_EQ(records[1].shoulderLength, 40);
  EXPECT_EQ(records[1].holderDiameter, 20);
  // The square tool has no condition, so its feed rate is read back as 0.
  EXPECT_EQ(records[1].feedRate, 0);
}

// Each text here ends in " - ", which looks like the start of the next line's tag. Each comes back
// without its last space, and every field after it keeps its place.
TEST(ToolFileRoundTrip, TextEndingInALineTagsStartShiftsNoField) {
  platform::testing::TemporaryFolder dir;
  IniSettings settings(dir.File("ini.txt"), nullptr);
  ToolListItem row;
  CindralLib::ToolData& t = row.tool;
  t.ID = "T200 - ";                   // before line 200's first number
  t.NAME = "超硬エンドミル L100 - ";  // the template " L@dLength@ - " on a 100 mm tool
  t.SERIES = "S";
  t.MODEL = "300 - ";
  t.TYPE = 101;
  t.LENGTH = 100;
  t.DIA = 6;
  t.SHANK_SHAPE = "ストレート";

  const std::string path = dir.File("convertToolFile.txt3");
  ASSERT_EQ(WriteCheckedTools({row}, {true}, settings, path), ToolExportResult::Written);
  std::vector<chook::ToolFileRecord> records;
  ASSERT_TRUE(chook::ReadToolFile(path, records));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].NAME, "超硬エンドミル L100 -");
  EXPECT_EQ(records[0].SERIES, "S");
  EXPECT_EQ(records[0].MODEL, "300 -");
  EXPECT_EQ(records[0].TYPE, 101);
  EXPECT_EQ(records[0].LENGTH, 100);
  EXPECT_EQ(records[0].DIA, 6);
  EXPECT_EQ(records[0].SHANK_SHAPE, "ストレート");
}

}  // namespace
}  // namespace browser
