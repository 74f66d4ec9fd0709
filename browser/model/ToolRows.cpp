/*
 * Turns fetched ToolData records into ToolListItem rows. MakeToolListItem rounds the dimension
 * fields, appends the expanded name template, looks up the maker and derives the status text. For
 * STATUS 1 the status text depends on three date texts, which are converted through a
 * DateTextCache. A caller can share one cache across a whole fetch, so that each distinct date
 * goes through mktime only once. AppendToolListItems reserves capacity once per batch and appends
 * rows in fetch order. The overloads without a cache make a fresh one for each call.
 */
#include "browser/model/ToolRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <string_view>
#include <utility>

#include "browser/model/CFormat.h"
#include "browser/model/ToolDimensions.h"
#include "platform/text/CNumbers.h"

namespace browser {

using CindralLib::MakerData;
using CindralLib::MakerMap;
using CindralLib::ToolData;

void RoundToFourDecimals(ToolData& tool) {
  // Past this the whole number would overflow; such a double has no fourth decimal anyway.
  constexpr double kLimit = 4.6e18;
  for (const ToolDimensionColumn& column : kToolDimensionColumns) {
    double& value = tool.*column.field;
    // Adding 0.5 before truncating toward zero rounds half up. For example, 1.23456 gives 12345.6
    // + 0.5 = 12346.1, which becomes 12346 and then 1.2346. For a negative value, -1.23456 gives
    // -12345.1, which becomes -1.2345.
    const double scaled = value * 10000.0 + 0.5;
    // The negated form also skips NaN, because every comparison with NaN is false.
    if (!(std::fabs(scaled) < kLimit)) continue;
    // The limit keeps `scaled` well inside the int64 range, so this cast is defined.
    value = 0.0001 * static_cast<double>(static_cast<std::int64_t>(scaled));
  }
}

namespace {

// Pairs a template variable's text with the ToolData member whose value replaces it.
struct TemplateVariable {
  std::string_view name;
  double ToolData::*field;  // nullptr: the flute count
};

// In the order in which they are expanded.
constexpr std::array<TemplateVariable, 17> kTemplateVariables = {{
    {"@dLength@", &ToolData::LENGTH},
    {"@dSholderLength@", &ToolData::SHOLDER_LENGTH},
    {"@dFluteLength@", &ToolData::FLUTE_LENGTH},
    {"@dDia@", &ToolData::DIA},
    {"@dCrad@", &ToolData::CRAD},
    {"@nFlute@", nullptr},
    {"@dTaperAngle@", &ToolData::TAPER_ANGLE},
    {"@dTwistAngle@", &ToolData::TWIST_ANGLE},
    {"@dRampingAngle@", &ToolData::RAMPING_ANGLE},
    {"@dHelicalRad@", &ToolData::HELICAL_RAD},
    {"@dNeckDia@", &ToolData::NECK_DIA},
    {"@dNeckLength@", &ToolData::NECK_LENGTH},
    {"@dNeckTaperAngle@", &ToolData::NECK_TAPERANGLE},
    {"@dNeckRad@", &ToolData::NECK_RAD},
    {"@dNeckAngle@", &ToolData::NECK_ANGLE},
    {"@dShankTaperAngle@", &ToolData::SHANK_TAPERANGLE},
    {"@dShankDia@", &ToolData::SHANK_DIA},
}};

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
  // The search resumes after the inserted text, so a replacement that itself contains `what` is
  // not expanded again.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

void ExpandToolNameTemplate(const std::string& nameTemplate, ToolData& tool) {
  std::string text = nameTemplate;
  // A template without any '@' skips all seventeen searches.
  if (text.find('@') != std::string::npos) {
    for (const TemplateVariable& variable : kTemplateVariables) {
      // An absent variable is skipped before its value is formatted.
      if (text.find(variable.name) == std::string::npos) continue;
      ReplaceAll(text, variable.name,
                 variable.field == nullptr ? FormatD(tool.FLUTE) : FormatG(tool.*variable.field));
    }
  }
  // An empty template leaves NAME unchanged.
  tool.NAME += text;
}

std::int64_t ParseDateText(const std::string& yyyymmdd) {
  if (yyyymmdd.empty() || platform::text::Atoi(yyyymmdd) == 0) {
    std::tm placeholder{};
    placeholder.tm_year = 1984 - 1900;
    placeholder.tm_mon = 0;
    placeholder.tm_mday = 18;
    placeholder.tm_sec = 2;
    placeholder.tm_isdst = 1;
    return static_cast<std::int64_t>(std::mktime(&placeholder));
  }
  const std::string_view text = yyyymmdd;
  const int year = platform::text::Atoi(text.substr(0, 4));
  // A text of four characters or fewer gets month 0 and is rejected below; for example, "2021"
  // throws.
  const int month = text.size() > 4 ? platform::text::Atoi(text.substr(4, 2)) : 0;
  const int day = text.size() > 6 ? platform::text::Atoi(text.substr(6)) : 0;
  // The day is not checked against the month. mktime normalises it, so "20210231" gives 3 March
  // 2021.
  if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31) {
    throw InvalidDateText("invalid date: " + yyyymmdd);
  }
  std::tm date{};
  date.tm_year = year - 1900;
  date.tm_mon = month - 1;
  date.tm_mday = day;
  // -1 lets mktime decide whether daylight saving applies at that local midnight.
  date.tm_isdst = -1;
  const std::time_t instant = std::mktime(&date);
  // mktime returns -1 when the date cannot be represented as a time_t.
  if (instant == static_cast<std::time_t>(-1)) throw InvalidDateText("unconvertible date: " + yyyymmdd);
  return static_cast<std::int64_t>(instant);
}

std::int64_t DateTextCache::Parse(const std::string& yyyymmdd) {
  // An entry is added, empty, only for a new text. A later call with the same text reuses it,
  // including an invalid text recorded as empty, so that text throws again without being parsed
  // again.
  auto [entry, added] = instants.try_emplace(yyyymmdd);
  if (added) {
    try {
      entry->second = ParseDateText(yyyymmdd);
    } catch (const InvalidDateText&) {
      entry->second.reset();
    }
  }
  // A cached invalid text also ends here.
  if (!entry->second) throw InvalidDateText("invalid date: " + yyyymmdd);
  return *entry->second;
}

namespace {

std::string NewnessLabel(const ToolData& tool, std::int64_t now, DateTextCache& dates) {
  constexpr std::int64_t kWindow = 15552000;  // 180 days in seconds
  std::int64_t update = 0, regist = 0, release = 0;
  // If any one of the three dates cannot be parsed, the row gets no label at all.
  try {
    update = dates.Parse(tool.UPDATEDATE);
    regist = dates.Parse(tool.REGISTDATE);
    release = dates.Parse(tool.RELEASEDATE);
  } catch (const InvalidDateText&) {
    return "";
  }
  std::string label;
  // Each check must beat both the window and every closer date found before it, so the most recent
  // date wins. On a tie, the earlier check keeps its label. For example, release 100 days ago,
  // registration 50 days ago and update 200 days ago give "新登録".
  std::int64_t best = kWindow;
  if (now - release < best) {
    best = now - release;
    label = "新製品";
  }
  if (now - regist < best) {
    best = now - regist;
    label = "新登録";
  }
  if (now - update < best) label = "新更新";
  return label;
}

}  // namespace

std::string GetStatusText(const ToolData& tool, std::int64_t now, DateTextCache& dates) {
  switch (tool.STATUS) {
    case 1:
      return NewnessLabel(tool, now, dates);
    case 2:
      return "販売終了";
    case 3:
      return "在庫のみ";
    case 4:
      return "受注生産";
    case 5:
      return "型番変更有り";
    case 100:
      return "無効データ";
    case 101:
      return "仮登録状態";
    case 900:
      return "工具異常";
    case 901:
      return "工具情報に警告あり";
    case 902:
      return "工具情報に注意あり";
    default:
      return "不明";
  }
}

std::string GetStatusText(const ToolData& tool, std::int64_t now) {
  // A fresh cache is used here, so nothing is reused between calls.
  DateTextCache dates;
  return GetStatusText(tool, now, dates);
}

std::string GetStatusText(const ToolData& tool) {
  // Measures newness against the current wall-clock time.
  return GetStatusText(tool, static_cast<std::int64_t>(std::time(nullptr)));
}

MakerData FindMakerName(const ToolData& tool, const MakerMap& makers) {
  const auto found = makers.find(tool.MANUFACTURER);
  // An unknown MANUFACTURER gives a value-initialised MakerData.
  return found == makers.end() ? MakerData{} : found->second;
}

ToolListItem MakeToolListItem(ToolData fetched, const std::string& toolNameAfter, const MakerMap& makers,
                              std::int64_t now, DateTextCache& dates) {
  ToolListItem row;
  row.tool = std::move(fetched);
  // Rounding comes before the expansion, so the name shows the rounded values.
  RoundToFourDecimals(row.tool);
  ExpandToolNameTemplate(toolNameAfter, row.tool);
  row.maker = FindMakerName(row.tool, makers);
  row.makerName = row.maker.NAME_JP;
  row.statusText = GetStatusText(row.tool, now, dates);
  // feed and spindle keep their default 0 until a condition is taken.
  row.workMaterialText = "設定なし";
  return row;
}

ToolListItem MakeToolListItem(ToolData fetched, const std::string& toolNameAfter, const MakerMap& makers,
                              std::int64_t now) {
  DateTextCache dates;
  return MakeToolListItem(std::move(fetched), toolNameAfter, makers, now, dates);
}

void ReserveRows(std::vector<ToolListItem>& toolItems, std::size_t more) {
  const std::size_t needed = toolItems.size() + more;
  // For example, with size 10, capacity 10 and 3 more rows, needed is 13 and the vector reserves
  // max(13, 20) = 20.
  if (needed > toolItems.capacity()) toolItems.reserve(std::max(needed, 2 * toolItems.capacity()));
}

void AppendToolListItems(const CindralLib::ToolList& fetched, const std::string& toolNameAfter,
                         const MakerMap& makers, std::int64_t now, DateTextCache& dates,
                         std::vector<ToolListItem>& toolItems) {
  ReserveRows(toolItems, fetched.size());
  // Each tool is copied into MakeToolListItem's by-value parameter, which leaves `fetched` intact.
  for (const ToolData& tool : fetched)
    toolItems.push_back(MakeToolListItem(tool, toolNameAfter, makers, now, dates));
}

void AppendToolListItems(const CindralLib::ToolList& fetched, const std::string& toolNameAfter,
                         const MakerMap& makers, std::int64_t now, std::vector<ToolListItem>& toolItems) {
  // This cache lives only for this one batch.
  DateTextCache dates;
  AppendToolListItems(fetched, toolNameAfter, makers, now, dates, toolItems);
}

}  // namespace browser
