// The main dialog's list interaction: the preview follows the selected row, a header click
// sorts the rows, a right click on the header opens the column settings, the options and
// web-search buttons, and the preview's mouse handling in the dialog's pre-translation.
#include <wx/listctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "browser/gui/BrowserResources.h"
#include "browser/gui/CcindralVelkDlg.h"
#include "browser/gui/Dlg_0_option.h"
#include "browser/gui/Dlg_ListHeader.h"
#include "browser/gui/PreTranslateFilter.h"
#include "browser/gui/ToolListCtrl.h"
#include "browser/model/PreviewTool.h"
#include "browser/model/ToolSort.h"
#include "browser/model/WebSearch.h"
#include "norq/preview/VxToolPreviewCtrl.h"
#include "platform/process/Process.h"

namespace browser {

namespace {

// How long the mouse rests over the list before it counts as a hover (the system's default).
constexpr int kHoverMilliseconds = 400;

}  // namespace

void CcindralVelkDlg::BindListInteraction() {
  for (const auto& type : {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED, wxEVT_LIST_ITEM_FOCUSED,
                           wxEVT_LIST_ITEM_CHECKED, wxEVT_LIST_ITEM_UNCHECKED}) {
    Bind(type, &CcindralVelkDlg::OnLvnItemchangedToolList, this, IDC_TOOLLIST);
  }
  Bind(wxEVT_LIST_COL_CLICK, &CcindralVelkDlg::OnLvnColumnclickToolList, this, IDC_TOOLLIST);
  Bind(wxEVT_LIST_COL_RIGHT_CLICK, &CcindralVelkDlg::OnNotify, this, IDC_TOOLLIST);
  Bind(wxEVT_BUTTON, &CcindralVelkDlg::OnBnClickedOption, this, IDC_OPTION);
  Bind(wxEVT_BUTTON, &CcindralVelkDlg::OnBnClickedWebSearch, this, IDC_WEBSEARCH);
  hoverTimer = std::make_unique<wxTimer>(this);
  Bind(
      wxEVT_TIMER, [this](wxTimerEvent&) { OnNMHoverToolList(); }, hoverTimer->GetId());
  preTranslate = std::make_unique<PreTranslateFilter>(
      *this, [this](wxEvent& event) { return PreTranslateMessage(event); });
}

bool CcindralVelkDlg::PreTranslateMessage(wxEvent& event) {
  TrackListHover(event);
  if (preview) HandlePreviewMessage(previewMouse, *preview, *this, event);
  return false;
}

// The list reports a hover once the mouse has rested over it for the hover time.
void CcindralVelkDlg::TrackListHover(const wxEvent& event) {
  if (event.GetEventType() != wxEVT_MOTION || !toolList) return;
  for (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()); window; window = window->GetParent()) {
    if (window == toolList) {
      hoverTimer->StartOnce(kHoverMilliseconds);
      return;
    }
  }
}

void CcindralVelkDlg::OnLvnItemchangedToolList(wxListEvent& event) {
  // The list keeps the row's `checked` in step with its check box itself.
  ShowToolInPreview();
  event.Skip();
}

// Only while the mouse is still over the list: a rest that ended elsewhere is no hover.
void CcindralVelkDlg::OnNMHoverToolList() {
  if (toolList && toolList->GetScreenRect().Contains(wxGetMousePosition())) ShowToolInPreview();
}

void CcindralVelkDlg::ShowToolInPreview() {
  const long row = toolList ? toolList->FirstSelectedRow() : -1;
  if (row < 0 || static_cast<std::size_t>(row) >= toolItems.size()) return;
  previewItem = toolItems[row];
  if (!preview) return;
  preview->SetTool(MakePreviewTool(previewItem.tool));
  preview->ViewFront(0);
  preview->EnableViewAxis(0);
}

void CcindralVelkDlg::OnLvnColumnclickToolList(wxListEvent& event) {
  const int column = event.GetColumn();
  if (column <= 0) return;  // the check boxes: not even the direction changes
  int columnIndex = 0;
  if (headerConfig.get_nHeaderEnum(column - 1, columnIndex))
    SortToolList(toolItems, columnIndex, sortAscending);
  RefreshList();
  sortAscending = !sortAscending;
}

// A right click on the list's column header; the list keeps its columns until the next start.
void CcindralVelkDlg::OnNotify(wxListEvent& event) {
  Dlg_ListHeader columns(this);
  columns.DoModal();
  event.Skip();  // the usual handling of the click follows
}

void CcindralVelkDlg::OnBnClickedOption(wxCommandEvent&) {
  Dlg_0_option options(this);
  options.DoModal();
  LoadBoostINI(boostIni);
}

// Opens the shops' search pages for the tool last shown; an address that cannot be opened is
// passed over.
void CcindralVelkDlg::OnBnClickedWebSearch(wxCommandEvent&) {
  for (const std::string& address : WebSearchAddresses(previewItem, boostIni)) {
    platform::process::OpenDocument(address);
  }
}

}  // namespace browser
