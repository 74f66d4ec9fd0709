/*
 * Turns the current document into text for the host window and its printed report. ToolReport
 * reads each assembly's tool values, operation parameters, main holder and custom profile, and
 * formats numbers with "%g". LevelReport merges the document's named levels with the levels its
 * entities lie on. ToolReportHeadings and ToolReportFields keep the same order, so
 * DocumentReportText and the window's list pair a heading and a field by index.
 */
#include "platform/mastercam/host/DocumentReport.h"

#include <cstdio>
#include <map>

namespace platform::mastercam {
namespace {

using Cnc::Tool::ToolKind;

// "%g" keeps six significant digits and drops trailing zeros, so 6.0 gives "6" and 1234567 gives
// "1.23457e+06"; 32 characters hold any such text.
std::string G(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string KindName(ToolKind kind) {
  switch (kind) {
    case ToolKind::FlatEndmill:
      return "flat end mill";
    case ToolKind::BallEndmill:
      return "ball end mill";
    case ToolKind::TaperEndmill:
      return "taper end mill";
    case ToolKind::LollipopMill:
      return "lollipop mill";
    case ToolKind::RadiusEndmill:
      return "radius end mill";
  }
  // A kind outside the five named ones is shown by its number, e.g. "kind 7".
  return "kind " + std::to_string(static_cast<int>(kind));
}

std::string HolderText(const std::shared_ptr<Cnc::Tool::TlHolder>& holder) {
  // A null holder and a holder without segments both give "-".
  if (!holder || holder->GetSegments().empty()) return "-";
  std::string text;
  for (const Cnc::Tool::TlHolderSegment& segment : holder->GetSegments()) {
    if (!text.empty()) text += ", ";
    text += "Ø" + G(segment.lowerDiameter);
    // A straight segment shows one diameter ("Ø20 × 25"); lower 10, upper 20 and length 5 give
    // "Ø10-20 × 5".
    if (segment.upperDiameter != segment.lowerDiameter) text += "-" + G(segment.upperDiameter);
    text += " × " + G(segment.length);
  }
  return text;
}

std::string ProfileText(const Cnc::Tool::TlCustomProfile& profile) {
  switch (profile.source) {
    case 0:
      return "standard";
    case 1:
      return "file " + profile.profileFile;
    case 2:
      return "drawn on level " + std::to_string(profile.level);
  }
  // Any source other than 0, 1 or 2 is shown by its number, e.g. "marker 5".
  return "marker " + std::to_string(profile.source);
}

}  // namespace

const std::vector<std::string>& ToolReportHeadings() {
  // Built once on first call; its order must stay that of ToolReportFields, or each heading would
  // label another column.
  static const std::vector<std::string> headings = {
      "Name",   "Kind",   "Diameter", "Length", "Flute length", "Shoulder", "Corner R", "Taper °",
      "Flutes", "Holder", "Feed",     "Plunge", "Retract",      "Spindle",  "Profile"};
  return headings;
}

std::vector<std::string> ToolReportFields(const ToolReportRow& r) {
  // Field i goes under heading i, both in the window's list and in DocumentReportText.
  return {r.name,           r.kind,         r.diameter,    r.overallLength, r.cuttingDepth,
          r.shoulderLength, r.cornerRadius, r.taperAngle,  r.flutes,        r.holder,
          r.feedRate,       r.plungeRate,   r.retractRate, r.spindleSpeed,  r.profile};
}

std::vector<ToolReportRow> ToolReport(const Document& document) {
  std::vector<ToolReportRow> rows;
  for (const auto& assembly : document.toolList) {
    const auto tool = assembly->GetTool();
    // An assembly without a tool gives no row, so there can be fewer rows than tool-list entries.
    if (!tool) continue;
    const Cnc::Tool::TlToolMillValues& v = tool->Values();
    const Cnc::Tool::TlOpParams& op = tool->OpParams();
    rows.push_back({tool->GetName(), KindName(tool->GetKind()), G(v.overallDiameter), G(v.overallLength),
                    G(v.cuttingDepth), G(v.shoulderLength), G(v.cornerRadius), G(v.taperAngle),
                    std::to_string(v.fluteCount), HolderText(assembly->GetMainHolder()), G(op.GetFeedRate()),
                    G(op.GetPlungeRate()), G(op.GetRetractRate()), std::to_string(op.GetSpindleSpeed()),
                    ProfileText(tool->GetCustomProfile())});
  }
  return rows;
}

std::vector<LevelReportRow> LevelReport(const Document& document) {
  std::map<int, LevelReportRow> levels;
  // Named levels start with no entities; each entity then counts on its level, and operator[] adds
  // a row for a level with no state (empty name, shown). Example: a state for 100000 and entities
  // on 1, 100000 and 100000 give rows 1 (1 entity) and 100000 (2), ascending because the map is
  // ordered.
  for (const auto& [number, state] : document.levels) levels[number] = {number, state.name, state.visible, 0};
  for (const McEntity& entity : document.entities) {
    LevelReportRow& row = levels[entity.level];
    // A row made by operator[] has number 0, so the number is set here.
    row.number = entity.level;
    ++row.entityCount;
  }
  std::vector<LevelReportRow> rows;
  for (const auto& [number, row] : levels) rows.push_back(row);
  return rows;
}

std::string DocumentReportText(const Document& document) {
  std::string text = "machine groups: " + std::to_string(document.mainMachineGroupCount) + "\n";
  const std::vector<ToolReportRow> tools = ToolReport(document);
  text += "tools: " + std::to_string(tools.size()) + "\n";
  for (const ToolReportRow& row : tools) {
    const std::vector<std::string> fields = ToolReportFields(row);
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      // A tool line reads e.g. "  Name BALL 6, Kind ball end mill, Diameter 6, …".
      line += (i == 0 ? "  " : ", ") + ToolReportHeadings()[i] + " " + fields[i];
    }
    text += line + "\n";
  }
  text += "levels:\n";
  for (const LevelReportRow& row : LevelReport(document)) {
    text += "  " + std::to_string(row.number) + " \"" + row.name + "\" " +
            (row.visible ? "shown" : "hidden") + ", " + std::to_string(row.entityCount) + " entities\n";
  }
  return text;
}

}  // namespace platform::mastercam
