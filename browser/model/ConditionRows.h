#pragma once
// The cutting conditions of the detail dialog, free of the GUI: the lines of
// its condition list, the current-condition text, and how a chosen condition
// goes back into the list row.

#include <string>
#include <vector>

#include "browser/model/ToolListItem.h"
#include "dbaccess/ToolRecords.h"

namespace browser {

// One line of the detail dialog's condition list: the work material from WORK
// and one cutting condition of the tool for it. Spindle speed in 1/min, feed
// in mm/min, pitches in mm.
struct ConditionListRow {
  int WORKCODE = 0;  // work-material code
  std::string NAME_JP;
  std::string NAME_EN;
  std::string workComment;  // COMMENT of the WORK row
  int ADAPTATION = 0;
  int SPINDLE = 0;
  int FEED = 0;
  double PITCH_Z = 0;
  double PITCH = 0;
  std::string comment;  // COMMENT of the cutting condition

  bool operator==(const ConditionListRow&) const = default;
};

// The list's lines: work materials in ascending code order, within one the
// conditions in the order the query returned them. A code without a WORK row
// gets empty work texts and WORKCODE 0.
std::vector<ConditionListRow> MakeConditionListRows(const CindralLib::WorkMap& works,
                                                    const CindralLib::CuttingConditionMap& conditions);

// The texts of a line's four columns: work material, spindle ("%d"), feed
// ("%d"), comment.
std::vector<std::string> ConditionColumnTexts(const ConditionListRow& row);

// The current condition that the dialog shows: a work-material text, a
// spindle speed and a feed.
struct CurrentCondition {
  std::string workMaterialText;
  double spindle = 0;
  double feed = 0;
};

// The row's own condition, until one is clicked in the list.
CurrentCondition CurrentConditionOf(const ToolListItem& row);
CurrentCondition CurrentConditionOf(const ConditionListRow& row);

// The text of the current-condition line; `shown` is false (with the
// no-condition text) when spindle and feed are both within 0.0001 of 0.
struct CurrentConditionText {
  std::string text;
  bool shown = false;
};
CurrentConditionText FormatCurrentCondition(const CurrentCondition& condition);

// Puts a condition taken with OK into `row` (work material NAME_JP, feed and
// spindle) when it was taken and its feed or spindle is not 0. Returns true
// when the row changed, so the caller stores it back and rebuilds the list.
bool TakeConditionIntoRow(bool conditionTaken, const ConditionListRow& chosen, ToolListItem& row);

}  // namespace browser
