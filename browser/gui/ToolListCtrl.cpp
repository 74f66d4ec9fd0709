#include "browser/gui/ToolListCtrl.h"

#include <string>

namespace browser {

ToolListCtrl::ToolListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                           long style)
    : wxListCtrl(parent, id, position, size, style | wxLC_REPORT | wxLC_VIRTUAL) {
  Bind(wxEVT_LIST_ITEM_CHECKED, &ToolListCtrl::OnCheckChanged, this);
  Bind(wxEVT_LIST_ITEM_UNCHECKED, &ToolListCtrl::OnCheckChanged, this);
  for (const auto& type : {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED, wxEVT_LIST_ITEM_FOCUSED})
    Bind(type, &ToolListCtrl::OnStateChanged, this);
  Bind(wxEVT_SIZE, &ToolListCtrl::OnSize, this);
}

void ToolListCtrl::SetRows(std::vector<ToolListItem>& shownRows, const ListHeaderConfig& shownColumns) {
  rows = &shownRows;
  columns = &shownColumns;
  ShowAllRows();
}

void ToolListCtrl::ShowRow(long row) {
  const long count = rows ? static_cast<long>(rows->size()) : 0;
  if (GetItemCount() != count) SetItemCount(count);
  if (row < 0 || row >= count) return;
  if (appending > 0) KeepPicture(mayKeepPicture && !IsRowInView(row));
  RefreshItem(row);
}

ToolListCtrl::Appending::Appending(ToolListCtrl& list) : list(list) { ++list.appending; }

ToolListCtrl::Appending::~Appending() {
  if (--list.appending > 0) return;
  list.KeepPicture(false);
  list.mayKeepPicture = true;
}

bool ToolListCtrl::IsRowInView(long row) const {
  // The line cut off at the bottom counts. Not asked of the row's rectangle: that lays the
  // list out at once, and so redraws it.
  return row <= GetTopItem() + GetCountPerPage();
}

void ToolListCtrl::KeepPicture(bool keep) {
  // Frozen, the list and its header draw nothing; what they were asked to draw meanwhile is
  // drawn when they thaw.
  if (keep == pictureKept) return;
  pictureKept = keep;
  keep ? Freeze() : Thaw();
}

void ToolListCtrl::ShowAllRows() {
  // As after removing every row and adding them again: nothing selected or focused, and, as
  // then, no state event for each row that was selected (each would redraw the preview).
  // The list still reports its focus leaving, while it holds the old selection against rows
  // already re-ordered or removed: that report is the list's own, not the user's, and goes
  // no further.
  rebuilding = true;
  SetItemCount(0);
  SetItemCount(rows ? static_cast<long>(rows->size()) : 0);
  rebuilding = false;
  Refresh();
}

long ToolListCtrl::FirstSelectedRow() const {
  return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

wxString ToolListCtrl::OnGetItemText(long item, long column) const {
  if (!rows || !columns || item < 0 || static_cast<std::size_t>(item) >= rows->size() || column < 1 ||
      static_cast<std::size_t>(column) > columns->entries.size()) {
    return wxString();
  }
  std::string text;
  (*rows)[item].GetCellText(columns->entries[column - 1].columnIndex, text);
  return wxString::FromUTF8(text.data(), text.size());
}

bool ToolListCtrl::OnGetItemIsChecked(long item) const {
  return rows && item >= 0 && static_cast<std::size_t>(item) < rows->size() && (*rows)[item].checked;
}

void ToolListCtrl::OnSize(wxSizeEvent& event) {
  // Resized, the list shows other lines: they are drawn at once, for the rest of the run.
  if (appending > 0) {
    mayKeepPicture = false;
    KeepPicture(false);
  }
  event.Skip();
}

void ToolListCtrl::OnStateChanged(wxListEvent& event) {
  if (!rebuilding) event.Skip();
}

void ToolListCtrl::OnCheckChanged(wxListEvent& event) {
  const long item = event.GetIndex();
  if (rows && item >= 0 && static_cast<std::size_t>(item) < rows->size())
    (*rows)[item].checked = event.GetEventType() == wxEVT_LIST_ITEM_CHECKED;
  event.Skip();  // the dialog's own handling of the change follows
}

}  // namespace browser
