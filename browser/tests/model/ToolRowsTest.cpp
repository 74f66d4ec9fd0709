/*
 * Checks the helpers that turn fetched tool records into list rows: rounding dimensions to four
 * decimals, expanding the name template, and parsing YYYYMMDD date texts and caching them. It also
 * covers the newness or status label, the maker lookup, and appending a fetched page behind the
 * rows already held. Expected instants are built with mktime in local time, the same way the
 * parser's results are, rather than written as numbers.
 */
#include "browser/model/ToolRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

namespace browser {
namespace {

using CindralLib::MakerData;
using CindralLib::MakerMap;
using CindralLib::ToolData;

// The expectations match adding a half to value × 10000 and dropping the fraction toward zero. For
// example, -1.23456 gives -12345.6 + 0.5 = -12345.1, kept as -12345, so negative values move
// toward zero and -0.00006 becomes 0.
TEST(RoundToFourDecimals, RoundsHalfUpOnTheDouble) {
  const struct {
    double value;
    double rounded;
  } cases[] = {
      {12.34565, 12.3456},  // its double lies just below the half
      {12.34566, 12.3457},
      {1.23455, 1.2346},
      {0.00005, 0.0001},
      {-0.00004, 0},
      {-0.00006, 0},
      {-1.23456, -1.2345},
      {50.00004, 50},
      {6, 6},
      {214748.3647, 214748.3647},
      {300000.12345, 300000.1235},  // past the 32-bit range, still rounded
  };
  for (const auto& c : cases) {
    ToolData tool;
    tool.DIA = c.value;
    RoundToFourDecimals(tool);
    EXPECT_NEAR(tool.DIA, c.rounded, 1e-9) << c.value;
  }
}

// All sixteen double fields get 1.23455 and must round up to 1.2346, while the integer fields
// FLUTE and SHANK_TYPE keep their values.
TEST(RoundToFourDecimals, RoundsEveryDimensionAndAngleButNotTheWholeNumbers) {
  ToolData tool;
  double* fields[] = {&tool.LENGTH,      &tool.SHOLDER_LENGTH, &tool.FLUTE_LENGTH,     &tool.DIA,
                      &tool.CRAD,        &tool.TAPER_ANGLE,    &tool.TWIST_ANGLE,      &tool.RAMPING_ANGLE,
                      &tool.HELICAL_RAD, &tool.NECK_DIA,       &tool.NECK_LENGTH,      &tool.NECK_TAPERANGLE,
                      &tool.NECK_RAD,    &tool.NECK_ANGLE,     &tool.SHANK_TAPERANGLE, &tool.SHANK_DIA};
  for (double* field : fields) *field = 1.23455;
  tool.FLUTE = 4;
  tool.SHANK_TYPE = 2;
  RoundToFourDecimals(tool);
  for (double* field : fields) EXPECT_NEAR(*field, 1.2346, 1e-12);
  EXPECT_EQ(tool.FLUTE, 4);
  EXPECT_EQ(tool.SHANK_TYPE, 2);
}

// 1e300 is far past any integer range, and NaN and infinity have no decimals, so each must come
// back unchanged.
TEST(RoundToFourDecimals, KeepsValuesItCannotRound) {
  ToolData tool;
  tool.DIA = 1e300;
  tool.LENGTH = std::numeric_limits<double>::quiet_NaN();
  tool.CRAD = -std::numeric_limits<double>::infinity();
  RoundToFourDecimals(tool);
  EXPECT_EQ(tool.DIA, 1e300);
  EXPECT_TRUE(std::isnan(tool.LENGTH));
  EXPECT_EQ(tool.CRAD, -std::numeric_limits<double>::infinity());
}

// Rounding first turns LENGTH 50.00004 into 50, which prints as 50. Each known variable is
// replaced wherever it appears, and unknown ones stay as written. A field left at zero prints 0,
// large values take six significant digits, and the template is appended with no separator of its
// own.
TEST(ExpandToolNameTemplate, AppendsTheExpandedTemplateToTheName) {
  ToolData tool;
  tool.DIA = 6;
  tool.LENGTH = 50.00004;
  tool.FLUTE = 4;
  tool.SHOLDER_LENGTH = 12.5;
  tool.SHANK_DIA = 1234567;
  RoundToFourDecimals(tool);
  const struct {
    const char* nameTemplate;
    const char* name;
  } cases[] = {
      {" @dDia@x@dLength@ Z@nFlute@", "EM 6x50 Z4"},
      {" L@dSholderLength@", "EM L12.5"},
      {" @nShankType@", "EM @nShankType@"},  // no variable: stays as written
      {" @dDia@/@dDia@", "EM 6/6"},
      {"", "EM"},
      {" R@dCrad@ @unknown@", "EM R0 @unknown@"},
      {" @dShankDia@", "EM 1.23457e+06"},
      {"@dDia@@dDia@", "EM66"},
  };
  for (const auto& c : cases) {
    ToolData named = tool;
    named.NAME = "EM";
    ExpandToolNameTemplate(c.nameTemplate, named);
    EXPECT_EQ(named.NAME, c.name) << c.nameTemplate;
  }
}

// A tm_isdst of -1 lets mktime decide daylight saving time, and mktime carries an out-of-range day
// into the next month.
std::int64_t LocalMidnight(int year, int month, int day) {
  std::tm date{};
  date.tm_year = year - 1900;
  date.tm_mon = month - 1;
  date.tm_mday = day;
  date.tm_isdst = -1;
  return std::mktime(&date);
}

// A seven-digit text reads its last digit as the day. February 2024 has 29 days, so day 30 lands
// on 1 March.
TEST(ParseDateText, ReadsLocalMidnightOfTheDate) {
  const struct {
    const char* text;
    std::int64_t instant;
  } cases[] = {
      {"20240115", LocalMidnight(2024, 1, 15)},
      {"2024011", LocalMidnight(2024, 1, 1)},   // one-digit day
      {"20240230", LocalMidnight(2024, 3, 1)},  // rolls into the next month
      {"19700101", LocalMidnight(1970, 1, 1)},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDateText(c.text), c.instant) << c.text;
}

// Empty, zero or non-numeric texts raise no error and give one fixed instant. The test builds that
// instant the same way with mktime: year field 84, January, day 18, second 2, daylight saving time
// on.
TEST(ParseDateText, EmptyOrZeroDateIsTheFixedInstantOf1984) {
  std::tm placeholder{};
  placeholder.tm_year = 84;
  placeholder.tm_mday = 18;
  placeholder.tm_sec = 2;
  placeholder.tm_isdst = 1;
  const std::int64_t expected = std::mktime(&placeholder);
  EXPECT_EQ(ParseDateText(""), expected);
  EXPECT_EQ(ParseDateText("0"), expected);
  EXPECT_EQ(ParseDateText("abc"), expected);
}

// Each of these throws: month 13, a year before 1970, day 0, day 32, and texts too short for year,
// month and day. Day 30 of February does not throw, so the day check does not depend on the month.
TEST(ParseDateText, InvalidDateThrows) {
  for (const char* text : {"20241301", "19691231", "20240100", "20240132", "2024", "12"}) {
    EXPECT_THROW(ParseDateText(text), InvalidDateText) << text;
  }
}

// Every text goes through the same cache twice. The second round must still give the same instants
// and must still throw for the bad texts.
TEST(DateTextCache, GivesExactlyWhatParseDateTextGivesEachTextConvertedOnce) {
  DateTextCache dates;
  for (int round = 0; round < 2; ++round) {
    for (const char* text : {"20240315", "", "0", "2024031", "20240231", "20241231"})
      EXPECT_EQ(dates.Parse(text), ParseDateText(text)) << text;
    for (const char* text : {"20241301", "19691231"})
      EXPECT_THROW(dates.Parse(text), InvalidDateText) << text;
  }
}

// The YYYYMMDD text of the local date `days` before `now` (negative: after).
std::string DaysBefore(std::int64_t now, int days) {
  // There are 86400 seconds per day. The tests take now at noon, so a one-hour daylight-saving
  // shift cannot change the local date.
  const std::time_t t = static_cast<std::time_t>(now - std::int64_t{days} * 86400);
  std::tm local{};
  localtime_r(&t, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d", &local);
  return text;
}

TEST(GetStatusText, NewnessLabelGoesToTheNewestDateWithinHalfAYear) {
  // Now is noon on 1 July 2024. The newest of the three dates picks the label. A tie between
  // release and update picks release, and a tie between registration and update picks
  // registration. A future release still counts as new, and a bad date in any of the three gives
  // no label.
  const std::int64_t now = LocalMidnight(2024, 7, 1) + 12 * 3600;
  const std::string old = DaysBefore(now, 400);
  const struct {
    const char* name;
    std::string update, regist, release;
    const char* label;
  } cases[] = {
      {"release newest", DaysBefore(now, 30), old, DaysBefore(now, 10), "新製品"},
      {"release and update equal", DaysBefore(now, 10), old, DaysBefore(now, 10), "新製品"},
      {"registration newest", DaysBefore(now, 20), DaysBefore(now, 5), DaysBefore(now, 50), "新登録"},
      {"update newest", DaysBefore(now, 1), DaysBefore(now, 5), old, "新更新"},
      {"registration equals update", DaysBefore(now, 5), DaysBefore(now, 5), old, "新登録"},
      {"future release", DaysBefore(now, 1), old, DaysBefore(now, -30), "新製品"},
      {"all older than 180 days", old, old, DaysBefore(now, 181), ""},
      {"all empty", "", "", "", ""},
      {"month 13", DaysBefore(now, 1), "20241301", DaysBefore(now, 1), ""},
      {"year before 1970", "19691231", DaysBefore(now, 1), DaysBefore(now, 1), ""},
  };
  for (const auto& c : cases) {
    ToolData tool;
    tool.STATUS = 1;
    tool.UPDATEDATE = c.update;
    tool.REGISTDATE = c.regist;
    tool.RELEASEDATE = c.release;
    EXPECT_EQ(GetStatusText(tool, now), c.label) << c.name;
  }
}

TEST(GetStatusText, AgeOfExactlyHalfAYearIsNotNew) {
  ToolData tool;
  tool.STATUS = 1;
  tool.RELEASEDATE = "20240101";
  const std::int64_t release = ParseDateText(tool.RELEASEDATE);
  // 15552000 seconds is 180 days. An age of exactly that is no longer new; one second less still
  // is.
  EXPECT_EQ(GetStatusText(tool, release + 15552000), "");
  EXPECT_EQ(GetStatusText(tool, release + 15551999), "新製品");
}

// Only status 1 looks at the dates. Other statuses map to fixed texts, and an unknown status such
// as 6 or -1 gets the same text as 0.
TEST(GetStatusText, OtherStatusesShowTheirNameWhateverTheDates) {
  const struct {
    int status;
    const char* text;
  } cases[] = {{0, "不明"},
               {2, "販売終了"},
               {3, "在庫のみ"},
               {4, "受注生産"},
               {5, "型番変更有り"},
               {100, "無効データ"},
               {101, "仮登録状態"},
               {900, "工具異常"},
               {901, "工具情報に警告あり"},
               {902, "工具情報に注意あり"},
               {6, "不明"},
               {-1, "不明"}};
  const std::int64_t now = LocalMidnight(2024, 7, 1);
  for (const auto& c : cases) {
    ToolData tool;
    tool.STATUS = c.status;
    tool.RELEASEDATE = DaysBefore(now, 1);
    EXPECT_EQ(GetStatusText(tool, now), c.text) << c.status;
  }
}

MakerMap TwoMakers() {
  MakerMap makers;
  // Makers are keyed by their number, so a tool's MANUFACTURER value finds its maker.
  makers[3] = MakerData{3, "株式会社三工具", "Three Tools", "http://jp", "http://en", ""};
  makers[7] = MakerData{7, "七ツール", "Seven", "", "", ""};
  return makers;
}

TEST(FindMakerName, GivesTheMakerOfTheToolOrEmptyTexts) {
  const MakerMap makers = TwoMakers();
  ToolData tool;
  tool.MANUFACTURER = 7;
  EXPECT_EQ(FindMakerName(tool, makers).NAME_EN, "Seven");
  // A number missing from the map, or an empty map, gives a maker whose texts are empty.
  tool.MANUFACTURER = 5;
  EXPECT_EQ(FindMakerName(tool, makers).NAME_JP, "");
  EXPECT_EQ(FindMakerName(tool, {}).NAME_JP, "");
}

// The row already present keeps its check and feed. New rows start unchecked with no condition.
// DIA is rounded from 6.00004 to 6, the template is appended to the name, and makerName is taken
// from the maker's NAME_JP. A maker number absent from the map leaves makerName empty.
TEST(AppendToolListItems, AppendsNewRowsBehindTheOldOnes) {
  const MakerMap makers = TwoMakers();
  ToolData fetched;
  fetched.NAME = "EM";
  fetched.MANUFACTURER = 3;
  fetched.DIA = 6.00004;
  fetched.FLUTE = 2;
  fetched.STATUS = 3;
  CindralLib::ToolList page = {fetched, fetched};
  page[1].MANUFACTURER = 99;

  std::vector<ToolListItem> rows(1);
  rows[0].checked = true;
  rows[0].feed = 500;
  AppendToolListItems(page, " Z@nFlute@", makers, 0, rows);

  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0].checked);
  EXPECT_EQ(rows[0].feed, 500);
  const ToolListItem& row = rows[1];
  EXPECT_FALSE(row.checked);
  EXPECT_EQ(row.tool.NAME, "EM Z2");
  EXPECT_NEAR(row.tool.DIA, 6, 1e-12);
  EXPECT_EQ(row.maker.NAME_EN, "Three Tools");
  EXPECT_EQ(row.makerName, "株式会社三工具");
  EXPECT_EQ(row.statusText, "在庫のみ");
  EXPECT_EQ(row.workMaterialText, "設定なし");
  EXPECT_EQ(row.feed, 0);
  EXPECT_EQ(row.spindle, 0);
  EXPECT_EQ(rows[2].makerName, "");
  EXPECT_EQ(page[0].NAME, "EM");  // the fetched records stay as they were
}

// Ten rows per call over a thousand calls: at most eleven capacity changes means the row vector
// grows geometrically rather than by ten each call.
TEST(AppendToolListItems, PagesOfTenMoveTheRowsOnlyAFewTimes) {
  const CindralLib::ToolList page(10);
  std::vector<ToolListItem> rows;
  int reallocations = 0;
  for (int n = 0; n < 1000; ++n) {
    const std::size_t capacity = rows.capacity();
    AppendToolListItems(page, "", {}, 0, rows);
    if (rows.capacity() != capacity) ++reallocations;
  }
  EXPECT_EQ(rows.size(), 10000u);
  EXPECT_LE(reallocations, 11);  // 10, 20, 40 ... 10240
}

}  // namespace
}  // namespace browser
