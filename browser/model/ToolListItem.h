#pragma once
// One row of the browser's result list: the fetched tool with its maker, its
// status text and the cutting condition the user took into the row.

#include <string>
#include <vector>

#include "browser/model/ListHeaderConfig.h"
#include "dbaccess/ToolRecords.h"

namespace browser {

// Held by value in the main dialog's `toolItems`, one element per list row in
// row order; copies are independent.
struct ToolListItem {
  bool checked = false;          // the row's check box
  CindralLib::MakerData maker;   // empty texts when the maker is unknown
  std::string makerName;         // the maker's NAME_JP as the catalogue holds it
  std::string statusText;        // GetStatusText of the tool
  std::string workMaterialText;  // "設定なし" until a condition is taken
  CindralLib::ToolData tool;     // rounded, with the name template appended
  double feed = 0;               // feed rate of the taken condition
  double spindle = 0;            // spindle speed of the taken condition

  // The cell text of list column `columnIndex` (0 to 23, see ListHeaderNames);
  // false, with `text` unchanged, for any other index.
  bool GetCellText(int columnIndex, std::string& text) const;
};

// The texts of a row's data cells: element k for the shown column of entry k
// (list column k + 1, after the check-box column).
std::vector<std::string> ListRowTexts(const ToolListItem& row, const std::vector<ListHeaderEntry>& entries);

}  // namespace browser
