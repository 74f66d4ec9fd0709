#include "browser/gui/CcindralVelkDlg.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/tooltip.h>

#include <utility>

#include "browser/gui/AppMessages.h"
#include "browser/gui/BrowserImages.h"
#include "browser/gui/BrowserResources.h"
#include "browser/gui/CAboutDlg.h"
#include "browser/gui/PreTranslateFilter.h"
#include "browser/gui/ToolListCtrl.h"
#include "browser/model/ListColumns.h"
#include "norq/preview/PreviewSite.h"
#include "norq/preview/VxToolPreviewCtrl.h"
#include "platform/gui/FindControl.h"

namespace browser {

namespace {

// The tooltips, one per control, in the order of the dialog's `toolTips`.
constexpr std::pair<int, const char*> kToolTips[] = {
    {IDC_SEARCH, "データベースから、工具データを検索します。"},
    {IDC_OPTION, "コンフィグ設定を変更します。"},
    {IDC_RESET, "工具データを初期化します。"},
    {IDC_DELETE, "チェックのついた工具データを削除します。"},
    {wxID_OK, "チェックのついた工具データを出力します。"},
    {wxID_CANCEL, "終了します。"},
    {IDC_TOOLLIST, "ダブルクリックで、被削材に最適な切削条件に変更できます。"},
};

// The list's tooltip comes at once and stays long; the others keep the toolkit's timing.
// The toolkit keeps one timing for all tooltips, so the list's holds while the pointer is
// over the list.
constexpr long kListToolTipReshowMs = 1;
constexpr long kListToolTipDelayMs = 1;
constexpr long kListToolTipAutoPopMs = 16960;
constexpr long kDefaultToolTipReshowMs = 100;
constexpr long kDefaultToolTipDelayMs = 500;
constexpr long kDefaultToolTipAutoPopMs = 5000;

void UseToolTipTiming(long reshow, long delay, long autoPop) {
  wxToolTip::SetReshow(reshow);
  wxToolTip::SetDelay(delay);
  wxToolTip::SetAutoPop(autoPop);
}

// The images of buttons 1001 to 1004, 32 x 32 pixels.
constexpr std::pair<int, unsigned> kButtonIcons[] = {
    {IDC_SEARCH, IDI_SEARCH}, {IDC_OPTION, IDI_OPTION}, {IDC_RESET, IDI_RESET}, {IDC_DELETE, IDI_DELETE}};

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CcindralVelkDlg, norqs::VxDialog)
  EVT_PAINT(CcindralVelkDlg::OnPaint)
  EVT_MENU(IDM_ABOUTBOX, CcindralVelkDlg::OnSystemMenuCommand)
  EVT_RIGHT_DOWN(CcindralVelkDlg::OnRightDown)
  EVT_BUTTON(wxID_OK, CcindralVelkDlg::OnBnClickedOk)
  EVT_BUTTON(IDC_SEARCH, CcindralVelkDlg::OnSearchPressed)
wxEND_EVENT_TABLE()
    // clang-format on

    CcindralVelkDlg::CcindralVelkDlg(const std::vector<std::string>& arguments)
    : VxDialog(IDD_CINDRALVELK_DIALOG, nullptr),
      icon(LoadProgramIcon()),
      iniSettings(AppMessageBox()),
      toolFilePath(!arguments.empty() ? arguments[0] : std::string()),
      versionText(arguments.size() > 1 ? arguments[1] : std::string()),
      headerConfig(AppMessageBox()),
      band(LoadBandBitmap()) {
  RegisterBrowserTemplates();
  BindListInteraction();
  Bind(norqs::EVT_PREVIEW_CREATED, &CcindralVelkDlg::OnPreviewCreated, this, IDC_PREVIEW);
  // Bound after the base's key hook, so it sees every key first.
  Bind(wxEVT_CHAR_HOOK, &CcindralVelkDlg::OnKeyHook, this);
}

CcindralVelkDlg::~CcindralVelkDlg() = default;

void CcindralVelkDlg::DoDataExchange(platform::gui::DataExchange& exchange) {
  VxDialog::DoDataExchange(exchange);
  exchange.Control(IDC_TOOLLIST, toolList);
  exchange.Control(IDC_SEARCH, searchButton);
  exchange.Control(IDC_OPTION, optionButton);
  exchange.Control(IDC_RESET, resetButton);
  exchange.Control(IDC_DELETE, deleteButton);
  // The preview comes once the dialog is on screen (OnPreviewCreated).
}

bool CcindralVelkDlg::OnInitDialog() {
  VxDialog::OnInitDialog();
  SetTitle(wxString::FromUTF8("Cindral  Velk v" + versionText));
  SetIcons(icon);
  CreateToolTips();
  SetButtonIcons();
  if (toolList) {
    toolList->SetWindowStyleFlag(toolList->GetWindowStyleFlag() | wxLC_HRULES | wxLC_VRULES);
    toolList->EnableCheckBoxes(true);
    // While it is destroyed the list still reports its rows' deselection to the handlers: they
    // forget it as it goes, before it is only part of a list.
    toolList->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
      if (event.GetEventObject() == toolList) toolList = nullptr;
      event.Skip();
    });
  }
  SetupListColumns();
  BindToolListDoubleClick();
  LoadBoostINI(boostIni);
  return true;
}

void CcindralVelkDlg::OnPreviewCreated(wxCommandEvent&) {
  preview = &platform::gui::FindControl<norqs::VxToolPreviewCtrl>(*this, IDC_PREVIEW);
  preview->SetBGColor(0x000000, 0x800000);  // black at the top, blue (0, 0, 128) at the bottom
  preview->EnableViewAxis(0);
  ShowToolInPreview();  // a row selected before the preview came
}

void CcindralVelkDlg::PostNcDestroy() {
  // The controls went with the window.
  toolList = nullptr;
  searchButton = optionButton = resetButton = deleteButton = nullptr;
  preview = nullptr;
  toolTips.fill(nullptr);
}

void CcindralVelkDlg::CreateToolTips() {
  for (std::size_t i = 0; i < std::size(kToolTips); ++i) {
    wxWindow& control = platform::gui::FindControl<wxWindow>(*this, kToolTips[i].first);
    toolTips[i] = new wxToolTip(wxString::FromUTF8(kToolTips[i].second));
    control.SetToolTip(toolTips[i]);
  }
  if (toolList) {
    toolList->Bind(wxEVT_ENTER_WINDOW, [](wxMouseEvent& event) {
      UseToolTipTiming(kListToolTipReshowMs, kListToolTipDelayMs, kListToolTipAutoPopMs);
      event.Skip();
    });
    toolList->Bind(wxEVT_LEAVE_WINDOW, [](wxMouseEvent& event) {
      UseToolTipTiming(kDefaultToolTipReshowMs, kDefaultToolTipDelayMs, kDefaultToolTipAutoPopMs);
      event.Skip();
    });
  }
}

void CcindralVelkDlg::SetButtonIcons() {
  for (const auto& [id, image] : kButtonIcons) {
    const wxBitmap bitmap = LoadButtonBitmap(image);
    if (bitmap.IsOk()) platform::gui::FindControl<wxButton>(*this, id).SetBitmap(bitmap);
  }
}

void CcindralVelkDlg::SetupListColumns() {
  if (!toolList) return;
  headerConfig.Read();
  toolList->AppendColumn(wxString(), wxLIST_FORMAT_LEFT, 30);  // the check boxes
  for (const ListHeaderEntry& entry : headerConfig.entries) {
    const std::string_view name = ListHeaderNames[entry.columnIndex];
    toolList->AppendColumn(wxString::FromUTF8(name.data(), name.size()), wxLIST_FORMAT_LEFT, entry.width);
  }
  toolList->SetRows(toolItems, headerConfig);
}

void CcindralVelkDlg::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  if (band.IsOk()) dc.DrawBitmap(band, 0, 0, true);
}

void CcindralVelkDlg::AppendSystemMenuItems(wxMenu& menu) const {
  const wxString aboutText = wxString::FromUTF8(IDS_ABOUTBOX);
  if (aboutText.empty()) return;
  menu.AppendSeparator();
  menu.Append(IDM_ABOUTBOX, aboutText);
}

void CcindralVelkDlg::ShowSystemMenu(const wxPoint& where) {
  wxMenu menu;
  AppendSystemMenuItems(menu);
  PopupMenu(&menu, where);
}

void CcindralVelkDlg::OnRightDown(wxMouseEvent& event) { ShowSystemMenu(event.GetPosition()); }

void CcindralVelkDlg::OnSystemMenuCommand(wxCommandEvent& event) { OnSysCommand(event.GetId()); }

void CcindralVelkDlg::OnSysCommand(int id) {
  if ((id & ~0xF) == IDM_ABOUTBOX) {
    CAboutDlg about(this);
    about.DoModal();
  }
}

void CcindralVelkDlg::OnKeyHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key == WXK_DELETE || key == WXK_NUMPAD_DELETE) {
    RemoveFirstSelectedRow();
  } else if (key == WXK_SPACE && event.GetModifiers() == wxMOD_ALT) {
    // The key of the system menu.
    ShowSystemMenu(wxPoint(0, 0));
    return;
  }
  event.Skip();  // the key goes on through the dialog's usual handling
}

}  // namespace browser
