#pragma once
// One import run: reads the tool file, gives each record a free level number,
// classifies and builds each tool, and tells the user what was added.

#include <string>
#include <vector>

#include "chook/ToolFileRecord.h"

namespace chook {

// The first level number tried for a custom tool's outline.
inline constexpr int kFirstProfileLevel = 100000;

class ToolImporter {
 public:
  // The whole import of the tool file at `path`.
  void ImportToolFile(const std::string& path);

  // Gives each record in turn the next level number not in use (doubling past
  // taken ones, from 100000) and classifies it. When the numbers run out
  // before 2147483647 the remaining records are not imported and the user is
  // told how many.
  void AllocateLevelsAndBuild(const std::vector<ToolFileRecord>& records);

  // Computes the record's points, warns of an undercut, decides standard or
  // custom, counts taper tools with a corner radius, and builds the tool.
  void ClassifyTool(ToolFileRecord record, int level);

  // The closing message: the number of records read and the warnings.
  void ShowImportSummary(const std::vector<ToolFileRecord>& records) const;

  const std::vector<std::string>& CustomToolNames() const { return customToolNames; }
  int TaperRadiusCount() const { return taperRadiusCount; }

 private:
  std::vector<std::string> customToolNames;
  int taperRadiusCount = 0;
};

// Appends the warning that names the tools (four at most, then "…") without
// a feed, plunge or retract rate or spindle speed; nothing when every tool
// has them.
void AppendFeedSpindleWarning(const std::vector<ToolFileRecord>& records, std::string& text);

}  // namespace chook
