// The main dialog's double click on its result list: the row's detail dialog, and the cutting
// condition chosen there taken back into the row.
#include <wx/listctrl.h>

#include "browser/gui/CcindralVelkDlg.h"
#include "browser/gui/DlgDetail.h"
#include "browser/gui/ToolListCtrl.h"
#include "browser/model/ConditionRows.h"

namespace browser {

void CcindralVelkDlg::BindToolListDoubleClick() {
  if (!toolList) return;
  // The rows lie in a window of their own inside the list (the column header in another); a
  // double click there tells the row it hit, or none. Bound to the double click itself, not
  // to the list's activation, which the Enter key gives as well.
  wxWindow* rows = toolList->GetMainWindowOfCompositeControl();
  rows->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) {
    event.Skip();
    int flags = 0;
    const long row = toolList->HitTest(event.GetPosition(), flags);
    const long hit = (flags & wxLIST_HITTEST_ONITEM) != 0 ? row : -1;
    // Opened once the list has finished with the click, not inside its mouse handling.
    CallAfter([this, hit] { OnNMDblclkToolList(hit); });
  });
}

void CcindralVelkDlg::OnNMDblclkToolList(long row) {
  if (row < 0 || static_cast<std::size_t>(row) >= toolItems.size()) return;
  const auto index = static_cast<std::size_t>(row);
  ToolListItem copy = toolItems[index];
  DlgDetail detail;
  detail.toolItem = copy;
  detail.DoModal();
  if (!TakeConditionIntoRow(detail.conditionTaken, detail.chosenCondition, copy)) return;
  toolItems[index] = copy;
  RefreshList();
}

}  // namespace browser
