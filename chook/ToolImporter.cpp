/*
 * Runs one import of a tool file: ImportToolFile reads the records, AllocateLevelsAndBuild gives
 * each one a level and passes it to ClassifyTool, and the closing boxes report the custom tools
 * and a summary. ClassifyTool fills customToolNames and taperRadiusCount, and the later messages
 * read them, so it must run for every record before those boxes are built. Free levels are found
 * by asking the host for its active levels again for each record.
 */
#include "chook/ToolImporter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "chook/ImportMessages.h"
#include "chook/ProfilePoints.h"
#include "chook/ToolBuilder.h"
#include "chook/ToolFileReader.h"
#include "chook/ToolTypes.h"
#include "platform/mastercam/Geometry.h"
#include "platform/mastercam/Levels.h"
#include "platform/mastercam/MessageBox.h"

namespace chook {
namespace {

using platform::mastercam::ShowMessageBox;

// An undercut shows once the outline turns back by this much (mm).
constexpr double kUndercut = 0.0001;
// Names listed in the feed and spindle warning; one name beyond this only signals that there are
// more.
constexpr std::size_t kWarnedNamesShown = 4;

std::vector<int> SortedActiveLevels() {
  int count = 0;
  // The first call passes no buffer and only learns the count; the second fills a buffer of that
  // size.
  get_active_levels(&count, nullptr);
  std::vector<int> levels(static_cast<std::size_t>(std::max(count, 0)));
  if (!levels.empty()) {
    get_active_levels(&count, levels.data());
    // Keeps no more entries than the second call reported, in case the count shrank between the
    // two calls.
    levels.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(levels.size()))));
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

// `candidate`, doubled while it is in use; none when doubling would pass the
// largest level number.
std::optional<int> FreeLevelFrom(int candidate) {
  const std::vector<int> inUse = SortedActiveLevels();
  // The sort in SortedActiveLevels is what makes binary_search valid. Example: with 100000 and
  // 200000 in use, 100000 becomes 200000 and then 400000.
  while (std::binary_search(inUse.begin(), inUse.end(), candidate)) {
    // Stops before doubling would overflow int.
    if (candidate > std::numeric_limits<int>::max() / 2) {
      return std::nullopt;
    }
    candidate *= 2;
  }
  return candidate;
}

bool HasUndercut(const ToolFileRecord& r) {
  return r.P7.y - r.P8.y >= kUndercut || r.P10.x - r.P11.x >= kUndercut || r.P10.y - r.P11.y >= kUndercut;
}

bool LacksCuttingValue(const ToolFileRecord& r) {
  // A rate or speed whose magnitude is below |tol| counts as missing.
  const double limit = std::fabs(tol);
  for (int value : {r.feedRate, r.plungeRate, r.retractRate, r.spindleSpeed}) {
    if (std::fabs(static_cast<double>(value)) < limit) return true;
  }
  return false;
}

}  // namespace

void ToolImporter::ImportToolFile(const std::string& path) {
  std::vector<ToolFileRecord> records;
  // A failed read has already told the user, and an empty file adds nothing, so neither case shows
  // a summary.
  if (!ReadToolFile(path, records) || records.empty()) {
    return;
  }
  AllocateLevelsAndBuild(records);
  if (!customToolNames.empty()) {
    std::string text;
    for (const std::string& name : customToolNames) {
      text += name + "\n";
    }
    ShowMessageBox(text + messages::kCustomToolNotice);
  }
  ShowImportSummary(records);
}

void ToolImporter::AllocateLevelsAndBuild(const std::vector<ToolFileRecord>& records) {
  // Each search starts one past the previous record's level. Example: record 0 gets 100000 if it
  // is free, and record 1 then tries 100001, or 200002 if that is taken.
  std::optional<int> next = kFirstProfileLevel;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::optional<int> level = next ? FreeLevelFrom(*next) : std::nullopt;
    if (!level) {
      ShowMessageBox(messages::kNoFreeLevelPrefix + std::to_string(records.size() - i) +
                     messages::kNoFreeLevelSuffix);
      return;
    }
    ClassifyTool(records[i], *level);
    // Past the largest int there is no next start, so the following record reports the shortage.
    next = *level < std::numeric_limits<int>::max() ? std::optional<int>(*level + 1) : std::nullopt;
  }
}

// Takes the record by value because ComputeProfilePoints writes the profile points into it, while
// the caller's vector is const.
void ToolImporter::ClassifyTool(ToolFileRecord record, int level) {
  ComputeProfilePoints(record);
  if (HasUndercut(record)) {
    ShowMessageBox(record.NAME + messages::kUndercutSuffix);
  }
  const double t = g_sysTol.Value();
  bool custom = false;
  if (IsTaperEndmill(record.TYPE)) {
    // A taper tool counts as custom only when its shank and neck diameters differ by at least the
    // system tolerance.
    custom = std::fabs(record.SHANK_DIA - record.NECK_DIA) >= t;
    if (std::fabs(record.CRAD) >= t) {
      ++taperRadiusCount;
    }
  } else {
    // Any other tool counts as custom when it has a neck length or either taper angle.
    custom = std::fabs(record.NECK_LENGTH) >= t || std::fabs(record.NECK_TAPERANGLE) >= t ||
             std::fabs(record.SHANK_TAPERANGLE) >= t;
  }
  if (custom) {
    customToolNames.push_back(record.NAME);
  }
  BuildMastercamTool(record, level, custom ? 1 : 0);
}

void ToolImporter::ShowImportSummary(const std::vector<ToolFileRecord>& records) const {
  std::string text = std::to_string(records.size()) + messages::kSummarySuffix;
  if (taperRadiusCount > 0) {
    text += messages::kTaperRadiusNotice;
  }
  AppendFeedSpindleWarning(records, text);
  ShowMessageBox(text);
}

void AppendFeedSpindleWarning(const std::vector<ToolFileRecord>& records, std::string& text) {
  std::vector<std::string> names;
  for (const ToolFileRecord& record : records) {
    // Stops collecting once five names are held, which is enough to show four and know that more
    // exist. Example: six tools lacking values give four names and kMoreNames.
    if (names.size() > kWarnedNamesShown) break;
    if (LacksCuttingValue(record)) names.push_back(record.NAME);
  }
  if (names.empty()) {
    return;
  }
  text += messages::kFeedSpindleWarning;
  for (std::size_t i = 0; i < std::min(names.size(), kWarnedNamesShown); ++i) {
    text += names[i] + "\n";
  }
  if (names.size() > kWarnedNamesShown) {
    text += messages::kMoreNames;
  }
}

}  // namespace chook
