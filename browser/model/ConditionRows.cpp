/*
 * Turns the work materials and one tool's cutting conditions into the condition list's lines and
 * cell texts, and moves a condition between a list row and the current-condition line.
 * MakeConditionListRows builds the lines and ConditionColumnTexts gives each line's cells.
 * CurrentConditionOf and FormatCurrentCondition produce the current-condition text, and
 * TakeConditionIntoRow writes a chosen line back into a ToolListItem.
 */
#include "browser/model/ConditionRows.h"

#include <cmath>

#include "browser/model/CFormat.h"

namespace browser {

using CindralLib::CuttingCondition;
using CindralLib::WorkData;

std::vector<ConditionListRow> MakeConditionListRows(const CindralLib::WorkMap& works,
                                                    const CindralLib::CuttingConditionMap& conditions) {
  std::vector<ConditionListRow> rows;
  for (const auto& [code, list] : conditions) {
    const auto found = works.find(code);
    // A code with no entry in works pairs its conditions with a default WorkData, so every
    // condition still gets a line.
    const WorkData work = found == works.end() ? WorkData{} : found->second;
    for (const CuttingCondition& condition : list) {
      ConditionListRow row;
      row.WORKCODE = work.WORKCODE;
      row.NAME_JP = work.NAME_JP;
      row.NAME_EN = work.NAME_EN;
      row.workComment = work.COMMENT;
      row.ADAPTATION = condition.ADAPTATION;
      row.SPINDLE = condition.SPINDLE;
      row.FEED = condition.FEED;
      row.PITCH_Z = condition.PITCH_Z;
      row.PITCH = condition.PITCH;
      row.comment = condition.COMMENT;
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

std::vector<std::string> ConditionColumnTexts(const ConditionListRow& row) {
  return {row.NAME_JP, FormatD(row.SPINDLE), FormatD(row.FEED), row.comment};
}

CurrentCondition CurrentConditionOf(const ToolListItem& row) {
  return {row.workMaterialText, row.spindle, row.feed};
}

CurrentCondition CurrentConditionOf(const ConditionListRow& row) {
  return {row.NAME_JP, static_cast<double>(row.SPINDLE), static_cast<double>(row.FEED)};
}

CurrentConditionText FormatCurrentCondition(const CurrentCondition& condition) {
  // Both values must be near zero to hide the line: spindle 0 with feed 0.00005 gives the
  // no-condition text, while spindle 0 with feed 500 is shown.
  constexpr double kNone = 0.0001;
  if (std::fabs(condition.spindle) < kNone && std::fabs(condition.feed) < kNone) {
    return {"登録されている切削情報がありません。", false};
  }
  return {"被削材:" + condition.workMaterialText + "  " + "回転数:" + FormatG(condition.spindle) + "  " +
              "送り速度:" + FormatG(condition.feed) + "  ",
          true};
}

bool TakeConditionIntoRow(bool conditionTaken, const ConditionListRow& chosen, ToolListItem& row) {
  // Either a non-zero feed or a non-zero spindle is enough; a line with both at 0 leaves the row
  // as it was.
  if (!conditionTaken || (chosen.FEED == 0 && chosen.SPINDLE == 0)) return false;
  row.workMaterialText = chosen.NAME_JP;
  row.feed = static_cast<double>(chosen.FEED);
  row.spindle = static_cast<double>(chosen.SPINDLE);
  return true;
}

}  // namespace browser
