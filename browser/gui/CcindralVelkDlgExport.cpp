// The export behind the main dialog's button "取り込む": the checked rows into the tool file
// named on the command line, then the end of the run.
#include <wx/event.h>

#include "browser/gui/CcindralVelkDlg.h"
#include "browser/gui/ToolExport.h"
#include "browser/gui/ToolListCtrl.h"

namespace browser {

void CcindralVelkDlg::OnBnClickedOk(wxCommandEvent&) {
  if (ExportCheckedTools()) OnOK();
}

bool CcindralVelkDlg::ExportCheckedTools() {
  // The list's own row count and check boxes decide what is written.
  std::vector<bool> listChecks;
  if (toolList) {
    const long count = toolList->GetItemCount();
    listChecks.reserve(static_cast<std::size_t>(count));
    for (long row = 0; row < count; ++row) listChecks.push_back(toolList->IsItemChecked(row));
  }
  return browser::ExportCheckedTools(toolItems, listChecks, iniSettings, toolFilePath, this);
}

}  // namespace browser
