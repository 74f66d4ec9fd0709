#pragma once
// How fetched tools become rows of the result list: rounding, the tool-name
// template, the status text with its newness label and the maker.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "browser/model/ToolListItem.h"
#include "dbaccess/ToolRecords.h"

namespace browser {

// Rounds the sixteen dimension and angle fields half up at the fourth
// decimal, judged on the double: v becomes 0.0001 * trunc(v * 10000 + 0.5).
// A value too large for that (or not a number) is kept as it stands.
void RoundToFourDecimals(CindralLib::ToolData& tool);

// Expands the @...@ variables of `nameTemplate` with the tool's values
// ("%g", "@nFlute@" "%d") and appends the result to the tool's NAME.
// "@nShankType@" is no variable and stays as written.
void ExpandToolNameTemplate(const std::string& nameTemplate, CindralLib::ToolData& tool);

// Thrown by ParseDateText for a date that is no calendar date.
class InvalidDateText : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Local midnight of a YYYYMMDD text in seconds since 1970. An empty text, or
// one that reads as 0, gives 18 January 1984 00:00:02 local time, far from
// any newness window. Throws InvalidDateText for a year before 1970, a month
// outside 1 to 12 or a day outside 1 to 31.
std::int64_t ParseDateText(const std::string& yyyymmdd);

// ParseDateText with each distinct text converted once: a catalogue holds
// few distinct dates, and the conversion (mktime) costs far more than a look-up.
class DateTextCache {
 public:
  // ParseDateText of `yyyymmdd`; throws InvalidDateText as it does.
  std::int64_t Parse(const std::string& yyyymmdd);
  // Forgets every text, so that the next conversion sees the current time zone.
  void Clear() { instants.clear(); }

 private:
  std::unordered_map<std::string, std::optional<std::int64_t>> instants;  // none: invalid
};

// The status column's text; for STATUS 1 the newness label ("新製品",
// "新登録", "新更新" for a date less than 180 days before `now`, seconds
// since 1970), else the status name.
std::string GetStatusText(const CindralLib::ToolData& tool, std::int64_t now, DateTextCache& dates);
std::string GetStatusText(const CindralLib::ToolData& tool, std::int64_t now);
std::string GetStatusText(const CindralLib::ToolData& tool);

// The maker stored under the tool's MANUFACTURER, or one with empty texts.
CindralLib::MakerData FindMakerName(const CindralLib::ToolData& tool, const CindralLib::MakerMap& makers);

// The row for one fetched tool: a rounded copy with the template appended,
// its maker, status text, "設定なし" and no cutting condition. A tool handed
// over as an rvalue is moved into the row instead of copied.
ToolListItem MakeToolListItem(CindralLib::ToolData fetched, const std::string& toolNameAfter,
                              const CindralLib::MakerMap& makers, std::int64_t now, DateTextCache& dates);
ToolListItem MakeToolListItem(CindralLib::ToolData fetched, const std::string& toolNameAfter,
                              const CindralLib::MakerMap& makers, std::int64_t now);

// Makes room in `toolItems` for `more` rows. The capacity grows at least
// twofold, so that a fetch page by page moves the rows only a few times
// rather than at every page.
void ReserveRows(std::vector<ToolListItem>& toolItems, std::size_t more);

// Appends the rows of the fetched tools to `toolItems`, in fetch order.
void AppendToolListItems(const CindralLib::ToolList& fetched, const std::string& toolNameAfter,
                         const CindralLib::MakerMap& makers, std::int64_t now, DateTextCache& dates,
                         std::vector<ToolListItem>& toolItems);
void AppendToolListItems(const CindralLib::ToolList& fetched, const std::string& toolNameAfter,
                         const CindralLib::MakerMap& makers, std::int64_t now,
                         std::vector<ToolListItem>& toolItems);

}  // namespace browser
