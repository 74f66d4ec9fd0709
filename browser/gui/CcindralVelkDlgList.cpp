// The main dialog's rows: fetched tools into the list, the list rebuilt from the vector,
// and the Delete key.
#include <ctime>
#include <utility>

#include "browser/gui/CcindralVelkDlg.h"
#include "browser/gui/ToolListCtrl.h"

namespace browser {

void CcindralVelkDlg::AppendToolsToList(const CindralLib::ToolList& tools) {
  AppendToolsToList(CindralLib::ToolList(tools));
}

void CcindralVelkDlg::AppendToolsToList(CindralLib::ToolList&& tools) {
  const auto now = static_cast<std::int64_t>(std::time(nullptr));
  ReserveRows(toolItems, tools.size());
  for (CindralLib::ToolData& tool : tools) {
    toolItems.push_back(MakeToolListItem(std::move(tool), iniSettings.toolNameAfter, makers, now, dateTexts));
    SetListRowText(toolItems.back());
  }
}

void CcindralVelkDlg::SetListRowText(const ToolListItem&) {
  // The record is the vector's last element; the list asks the vector for the row's cells
  // and check box when it draws them.
  if (toolList && !toolItems.empty()) toolList->ShowRow(static_cast<long>(toolItems.size()) - 1);
}

void CcindralVelkDlg::RefreshList() {
  if (toolList) toolList->ShowAllRows();
}

bool CcindralVelkDlg::RemoveFirstSelectedRow() {
  const long row = toolList ? toolList->FirstSelectedRow() : -1;
  if (row < 0 || static_cast<std::size_t>(row) >= toolItems.size()) return false;
  toolItems.erase(toolItems.begin() + row);
  RefreshList();
  return true;
}

}  // namespace browser
