#pragma once
// The host document put into words and numbers, for the host program's
// views and its printed report. No GUI code.

#include <string>
#include <vector>

#include "platform/mastercam/Document.h"

namespace platform::mastercam {

// One tool of the tool list as the host program shows it; lengths in mm,
// feeds in mm/min, spindle speed in rpm, each as "%g" gives it.
struct ToolReportRow {
  std::string name;
  std::string kind;
  std::string diameter;
  std::string overallLength;
  std::string cuttingDepth;
  std::string shoulderLength;
  std::string cornerRadius;
  std::string taperAngle;
  std::string flutes;
  std::string holder;  // segments "Ø lower-upper × length", or "-"
  std::string feedRate;
  std::string plungeRate;
  std::string retractRate;
  std::string spindleSpeed;
  std::string profile;  // "standard", or the level of a drawn profile
};

// One level in use.
struct LevelReportRow {
  int number = 0;
  std::string name;
  bool visible = true;
  int entityCount = 0;
};

// The headings of ToolReportRow's fields, in field order.
const std::vector<std::string>& ToolReportHeadings();
// The fields of a row, in heading order.
std::vector<std::string> ToolReportFields(const ToolReportRow& row);

std::vector<ToolReportRow> ToolReport(const Document& document);
// Every level in use (named, shown, hidden or holding entities), ascending.
std::vector<LevelReportRow> LevelReport(const Document& document);

// The whole document as text: machine groups, tools, levels.
std::string DocumentReportText(const Document& document);

}  // namespace platform::mastercam
