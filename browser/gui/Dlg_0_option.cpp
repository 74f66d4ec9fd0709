/*
 * Runs the options dialog. The constructor ties ini.txt and bini.txt in the settings folder to the
 * dialog. OnInitDialog builds the three pages over the tab control and fills their edits, spins
 * and check boxes from both files, and the tab's page-change event shows the matching page. OK
 * asks for confirmation, then checks and writes each number, the tool-name text, the hidden
 * old-format switch and the web-search switches. Cancel keeps the base handling and writes
 * nothing. The page pointers are valid only from CreatePages until DestroyWindow nulls them.
 */
#include "browser/gui/Dlg_0_option.h"

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "browser/gui/AppMessages.h"
#include "browser/gui/OptionPages.h"
#include "browser/model/IniFile.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/MessageBox.h"
#include "platform/text/CNumbers.h"

namespace browser {

namespace {

using platform::gui::ControlKind;
using platform::gui::DialogTemplate;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

// Template 141, positions and sizes in dialog units.
void RegisterOptionTemplate() {
  // The static's initialiser runs on the first call only, so every later dialog reuses the
  // registered template 141.
  static const bool registered = [] {
    platform::gui::RegisterDialogTemplate(
        Dlg_0_option::kTemplateId,
        DialogTemplate("オプション", 218, 242, "MS UI Gothic", 12)
            .Add({ControlKind::DefPushButton, wxID_OK, "OK", 108, 219, 50, 14})
            .Add({ControlKind::PushButton, wxID_CANCEL, "キャンセル", 162, 219, 50, 14})
            .Add({ControlKind::TabControl, Dlg_0_option::kTab, "", 6, 12, 207, 186}));
    return true;
  }();
  (void)registered;
}

// Appends `name` to `folder` with the platform's path separator, so a folder and "ini.txt" give
// the ini.txt inside that folder.
std::string Join(const std::string& folder, const char* name) {
  return (std::filesystem::path(folder) / name).string();
}

std::string Text(const wxTextCtrl& edit) { return edit.GetValue().utf8_string(); }

// Any positive stored switch counts as checked: 2 gives 1, while 0 or a negative value gives 0.
int CheckState(int value) { return value > 0 ? 1 : 0; }

}  // namespace

Dlg_0_option::Dlg_0_option(wxWindow* parent, const std::string& settingsFolder)
    : Dialog(kTemplateId, parent),
      iniSettings(Join(settingsFolder, "ini.txt"), AppMessageBox()),
      boostIniPath(Join(settingsFolder, "bini.txt")) {
  RegisterOptionTemplate();
  // The web-search switches start on, and the check boxes show these values unless LoadBoostINI
  // replaces them.
  boostIni.openURL_amazon = 1;
  boostIni.openURL_misumi = 1;
  boostIni.openURL_monotaro = 1;
  // Only OK is bound here: its handler ends the dialog itself after saving, while Cancel keeps the
  // base dialog's handling.
  Bind(wxEVT_BUTTON, &Dlg_0_option::OnBnClickedOk, this, wxID_OK);
  Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &Dlg_0_option::OnTcnSelchangeTab, this, kTab);
}

bool Dlg_0_option::CheckIntValue(std::string& text) {
  // Thousands separators are removed in place, so "1,200" becomes "1200" and the caller saves the
  // text without them.
  std::erase(text, ',');
  std::size_t end = 0;
  platform::text::Strtol(text, end);
  // The value is accepted only when `end` reaches the whole text, so an empty text passes, while
  // "12a" stops at 2 and shows "a" in the second message.
  if (end == text.size()) return true;
  platform::gui::ShowAppMessageBox("INIファイルに値を保存できません。　値が不正です。");
  platform::gui::ShowAppMessageBox(text.substr(end));
  return false;
}

bool Dlg_0_option::OnInitDialog() {
  Dialog::OnInitDialog();
  CreatePages();

  iniSettings.Load();
  Dlg_0_op_form& form = *formPage;
  // Spin 4 (edit 1007, the rFeed value) takes 0 to 20000, and the other four take 0 to 10000.
  for (int i = 0; i < Dlg_0_op_form::kEditCount; ++i) form.Spin(i).SetRange(0, i == 4 ? 20000 : 10000);
  dataPage->MaxDataSpin().SetRange(0, 20000);
  // Listed in the order of edits 1003 to 1007, so index i fills spin i.
  const int formValues[] = {iniSettings.shoulder, iniSettings.holderDia, iniSettings.holderLen,
                            iniSettings.zFeed, iniSettings.rFeed};
  for (int i = 0; i < Dlg_0_op_form::kEditCount; ++i) form.Spin(i).SetPos(formValues[i]);

  iniSettings.Load();
  dataPage->MaxDataSpin().SetPos(iniSettings.maxData);
  dataPage->Edit(Dlg_0_op_data::kToolNameAfter).ChangeValue(wxString::FromUTF8(iniSettings.toolNameAfter));
  // The hidden check box is only ever set here, never cleared, so a zero leaves it as the template
  // made it.
  if (iniSettings.isOldFmtTl != 0) form.CheckBox(Dlg_0_op_form::kOldFormat).SetValue(true);

  LoadBoostINI(boostIni, boostIniPath);
  urlPage->CheckBox(Dlg_0_op_url::kAmazon).SetValue(CheckState(boostIni.openURL_amazon));
  urlPage->CheckBox(Dlg_0_op_url::kMisumi).SetValue(CheckState(boostIni.openURL_misumi));
  urlPage->CheckBox(Dlg_0_op_url::kMonotaro).SetValue(CheckState(boostIni.openURL_monotaro));
  return true;
}

void Dlg_0_option::DoDataExchange(platform::gui::DataExchange& exchange) {
  Dialog::DoDataExchange(exchange);
  exchange.Control(kTab, tab);
}

bool Dlg_0_option::DestroyWindow() {
  dataPage = nullptr;
  formPage = nullptr;
  urlPage = nullptr;
  return Dialog::DestroyWindow();
}

// The pages lie over the tab control's area (below its tabs), not inside it;
// the tabs carry empty pages of their own.
void Dlg_0_option::CreatePages() {
  // The pages are children of the dialog, not of the tab control, and DestroyWindow drops these
  // pointers when the dialog's window goes.
  dataPage = new Dlg_0_op_data(*this);
  formPage = new Dlg_0_op_form(*this);
  urlPage = new Dlg_0_op_url(*this);

  // The tab control is a child of the dialog, so its rectangle is in the dialog's client area.
  wxRect area = tab->GetRect();
  // Moved 20 right and 40 down and shrunk by 60 each way, never below zero: a tab rectangle at
  // (10, 20) of 300 by 280 gives pages at (30, 60) of 240 by 220.
  area.Offset(20, 40);
  area.width = std::max(area.width - 60, 0);
  area.height = std::max(area.height - 60, 0);
  dataPage->SetSize(area);
  formPage->SetSize(area);
  urlPage->SetSize(area);

  // The tab order matches ShowPage's page order: form, data, URL.
  for (const char* name : {"工具形状", "データ取得", "URL設定"}) {
    tab->AddPage(new wxPanel(tab), wxString::FromUTF8(name));
  }
  // ChangeSelection raises no page-change event, so the first page is shown directly.
  tab->ChangeSelection(0);
  ShowPage(0);
}

void Dlg_0_option::ShowPage(int selected) {
  wxWindow* const pages[] = {formPage, dataPage, urlPage};
  // Every page except the selected one is hidden, and a selection outside 0 to 2 hides all three.
  for (int i = 0; i < 3; ++i) pages[i]->Show(i == selected);
  // Raising puts the shown page above the tab control it overlaps.
  if (selected >= 0 && selected < 3) pages[selected]->Raise();
}

void Dlg_0_option::OnTcnSelchangeTab(wxBookCtrlEvent& event) { ShowPage(event.GetSelection()); }

void Dlg_0_option::OnBnClickedOk(wxCommandEvent&) {
  // Any answer other than Yes leaves the dialog open with nothing written.
  if (platform::gui::ShowAppMessageBox("データを保存してよろしいでしょうか？", MessageButtons::YesNo,
                                       MessageIcon::Default, this) != MessageAnswer::Yes) {
    return;
  }
  iniSettings.Load();
  const struct {
    const wxTextCtrl& edit;
    std::string_view key;
  } numbers[] = {
      {formPage->Edit(Dlg_0_op_form::kShoulder), IniSettings::kShoulderKey},
      {formPage->Edit(Dlg_0_op_form::kHolderDia), IniSettings::kHolderDiaKey},
      {formPage->Edit(Dlg_0_op_form::kHolderLen), IniSettings::kHolderLenKey},
      {formPage->Edit(Dlg_0_op_form::kZFeed), IniSettings::kZFeedKey},
      {formPage->Edit(Dlg_0_op_form::kRFeed), IniSettings::kRFeedKey},
      {dataPage->Edit(Dlg_0_op_data::kMaxData), IniSettings::kMaxDataKey},
  };
  // Each number is checked and then written at once. The first bad one returns with the dialog
  // open: the numbers before it are already saved, while the text, the switches and bini.txt are
  // untouched.
  for (const auto& number : numbers) {
    std::string text = Text(number.edit);
    if (!CheckIntValue(text)) return;
    SaveIniValue(iniSettings.path(), std::string(number.key), text);
  }
  SaveIniValue(iniSettings.path(), std::string(IniSettings::kToolNameAfterKey),
               Text(dataPage->Edit(Dlg_0_op_data::kToolNameAfter)));
  // The check box gives "1" when checked and "0" otherwise.
  SaveIsOldFmtTl(iniSettings, formPage->CheckBox(Dlg_0_op_form::kOldFormat).GetValue() ? "1" : "0");
  SaveBoostINI();
  EndDialog(wxID_OK);
}

void Dlg_0_option::SaveBoostINI() {
  // Each check box becomes 1 or 0 in boostIni before the whole set is written to bini.txt.
  boostIni.openURL_amazon = urlPage->CheckBox(Dlg_0_op_url::kAmazon).GetValue() ? 1 : 0;
  boostIni.openURL_misumi = urlPage->CheckBox(Dlg_0_op_url::kMisumi).GetValue() ? 1 : 0;
  boostIni.openURL_monotaro = urlPage->CheckBox(Dlg_0_op_url::kMonotaro).GetValue() ? 1 : 0;
  SaveBoostINIFile(boostIni, boostIniPath);
}

void SaveIsOldFmtTl(const IniSettings& settings, const std::string& value) {
  SaveIniValue(settings.path(), std::string(IniSettings::kIsOldFmtTlKey), value);
}

}  // namespace browser
