#pragma once
// The browser's main dialog: the result list of tools, the buttons for searching, options and
// export, the 3D preview of a tool and the web-search button.
//
// Its code is split by job:
//   CcindralVelkDlg.cpp        construction, start-up, painting, system menu, event routing
//   CcindralVelkDlgList.cpp    rows into the list, rebuilding it, the Delete key
//   CcindralVelkDlgSearch.cpp  the search button (its road: SearchRoad), the paged fetch
//   CcindralVelkDlgExport.cpp  the export behind "取り込む"
//   CcindralVelkDlgInteraction.cpp  the list's handlers, the preview's mouse, options, web search
//   CcindralVelkDlgDetail.cpp  a double click on a row: its detail dialog, the condition back
// Handlers of other jobs join through entries of the event table in CcindralVelkDlg.cpp or are
// bound by a Bind... function of their own file.

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "browser/gui/PreviewMouse.h"
#include "browser/model/BoostIni.h"
#include "browser/model/IniSettings.h"
#include "browser/model/ListHeaderConfig.h"
#include "browser/model/ToolListItem.h"
#include "browser/model/ToolRows.h"
#include "dbaccess/ToolRecords.h"
#include "norq/dialog/VxDialog.h"

class wxButton;
class wxCommandEvent;
class wxKeyEvent;
class wxListEvent;
class wxMenu;
class wxMouseEvent;
class wxPaintEvent;
class wxTimer;
class wxToolTip;

namespace CindralLib {
class CCindralDBAccess;
}

namespace norqs {
class VxToolPreviewCtrl;
}

namespace browser {

class PreTranslateFilter;
class ToolListCtrl;

class CcindralVelkDlg : public norqs::VxDialog {
 public:
  // Template 102 without a parent. `arguments` are the program's command-line arguments after
  // its name: the tool file to write and the version text shown in the title (either may be
  // missing). Reads ini.txt and the list-column configuration.
  explicit CcindralVelkDlg(const std::vector<std::string>& arguments);
  ~CcindralVelkDlg() override;

  const wxIconBundle& GetProgramIcon() const { return icon; }
  const std::vector<ToolListItem>& ToolItems() const { return toolItems; }
  ToolListCtrl* ToolList() const { return toolList; }
  norqs::VxToolPreviewCtrl* Preview() const { return preview; }

  // Turns fetched tools into rows at the end of the list; tools handed over as an rvalue are
  // moved into the rows.
  void AppendToolsToList(const CindralLib::ToolList& tools);
  void AppendToolsToList(CindralLib::ToolList&& tools);
  // Shows the last element of `toolItems`, `record`, as the list's last row.
  void SetListRowText(const ToolListItem& record);
  // Shows every element of `toolItems` anew, in vector order.
  void RefreshList();
  // Fetches the `count` tools of `condition` page by page into the list, under the progress
  // dialog (whose button stops it).
  void FetchToolsPaged(const std::string& condition, int count, CindralLib::CCindralDBAccess& access);

  // The system menu's items that the program adds: a separator and the About item.
  void AppendSystemMenuItems(wxMenu& menu) const;

 protected:
  // From platform::gui::Dialog
  void DoDataExchange(platform::gui::DataExchange& exchange) override;
  bool OnInitDialog() override;
  void PostNcDestroy() override;

  // Command `id` of the system menu: the About box for IDM_ABOUTBOX.
  void OnSysCommand(int id);

 private:
  void SetupListColumns();
  void CreateToolTips();
  void SetButtonIcons();

  void OnPaint(wxPaintEvent& event);
  // The preview, made in its place once the dialog is on screen, is set up and shows the
  // selected row.
  void OnPreviewCreated(wxCommandEvent& event);
  void OnSystemMenuCommand(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent& event);
  void OnKeyHook(wxKeyEvent& event);
  void ShowSystemMenu(const wxPoint& where);
  // Removes the first selected row; false when no row is selected.
  bool RemoveFirstSelectedRow();

  // The export behind "取り込む".
  void OnBnClickedOk(wxCommandEvent& event);
  bool ExportCheckedTools();

  // The search road, run once the press of its button is over.
  void OnSearchPressed(wxCommandEvent& event);
  void OnBnClickedSearch(wxCommandEvent& event);

  // The list's handlers, the preview's mouse, the options and the web search.
  void BindListInteraction();
  // Every event of the dialog's windows before their own handlers; never consumes one.
  bool PreTranslateMessage(wxEvent& event);
  void TrackListHover(const wxEvent& event);
  // Shows the first selected row in the preview; nothing without a selection.
  void ShowToolInPreview();
  void OnLvnItemchangedToolList(wxListEvent& event);
  void OnNMHoverToolList();
  void OnLvnColumnclickToolList(wxListEvent& event);
  void OnNotify(wxListEvent& event);
  void OnBnClickedOption(wxCommandEvent& event);
  void OnBnClickedWebSearch(wxCommandEvent& event);

  // A double click on the list: the detail dialog of row `row` (-1: no row hit, nothing), and
  // the condition taken there with OK into the row.
  void BindToolListDoubleClick();
  void OnNMDblclkToolList(long row);

  wxIconBundle icon;
  ToolListCtrl* toolList = nullptr;
  wxButton* searchButton = nullptr;
  CindralLib::MakerMap makers;
  std::vector<ToolListItem> toolItems;
  wxButton* optionButton = nullptr;
  IniSettings iniSettings;
  wxButton* resetButton = nullptr;       // hidden, no function
  wxButton* deleteButton = nullptr;      // hidden, no function
  std::array<wxToolTip*, 7> toolTips{};  // owned by their controls
  std::string toolFilePath;
  std::string versionText;
  norqs::VxToolPreviewCtrl* preview = nullptr;
  bool makerFilePending = true;
  ToolListItem previewItem;  // the row last shown in the preview
  PreviewMouseState previewMouse;
  ListHeaderConfig headerConfig;
  bool sortAscending = true;  // direction of the next column sort, for every column
  BoostINI boostIni{1, 1, 1};
  // The instants of the date texts seen in this run, so that each is converted once.
  DateTextCache dateTexts;
  // Image 182, across the top of the dialog.
  wxBitmap band;
  std::unique_ptr<wxTimer> hoverTimer;  // the mouse resting over the list
  std::unique_ptr<PreTranslateFilter> preTranslate;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace browser
