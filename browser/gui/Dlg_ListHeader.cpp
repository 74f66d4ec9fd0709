/*
 * Lets the user pick, order and size the result list's columns in a check list. OnInitDialog reads
 * the header file into `config` and turns its entries into `items`, and the check list mirrors
 * `items` row for row. The selection, toggle, width and Up/Down handlers change `items` and redraw
 * the list. Reset loads the defaults into `config` and rebuilds `items`; OK writes
 * ShownListHeaderEntries of `items` back to the file, and Cancel drops every change. Enter and Esc
 * are swallowed, so only the buttons or the close box end the dialog.
 */
#include "browser/gui/Dlg_ListHeader.h"

#include <wx/checklst.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "browser/gui/AppMessages.h"
#include "browser/model/CFormat.h"
#include "browser/model/ListColumns.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/MessageBox.h"

namespace browser {

namespace {

using platform::gui::ControlKind;
using platform::gui::ControlTemplate;
using platform::gui::DialogTemplate;

// Template 160, positions and sizes in dialog units.
void RegisterListHeaderTemplate() {
  // Registered on the first construction only, and later dialogs reuse it.
  static const bool registered = [] {
    platform::gui::RegisterDialogTemplate(
        Dlg_ListHeader::kTemplateId,
        DialogTemplate("詳細表示の設定", 211, 253, "MS UI Gothic", 12)
            .Add({ControlKind::StaticText, -1, "このリスト内の工具に対して、表示する項目を選択してください。",
                  7, 7, 197, 8})
            .Add({ControlKind::StaticText, -1, "詳細", 7, 20, 40, 8})
            .Add({ControlKind::CheckListBox, Dlg_ListHeader::kColumnList, "", 7, 31, 140, 185, wxLB_SINGLE})
            .Add({ControlKind::PushButton, Dlg_ListHeader::kUp, "上へ", 154, 31, 50, 14})
            .Add({ControlKind::PushButton, Dlg_ListHeader::kDown, "下へ", 154, 49, 50, 14})
            .Add({ControlKind::PushButton, Dlg_ListHeader::kReset, "初期化", 154, 67, 50, 14})
            .Add(ControlTemplate(ControlKind::PushButton, Dlg_ListHeader::kHide, "非表示", 154, 85, 50, 14)
                     .Hidden())
            .Add({ControlKind::StaticText, -1, "選択した例の幅(ピクセルで)", 7, 222, 100, 8})
            .Add({ControlKind::Edit, Dlg_ListHeader::kWidth, "", 110, 220, 37, 12})
            .Add({ControlKind::DefPushButton, wxID_OK, "OK", 98, 235, 50, 14})
            .Add({ControlKind::PushButton, wxID_CANCEL, "キャンセル", 154, 235, 50, 14}));
    return true;
  }();
  (void)registered;
}

}  // namespace

Dlg_ListHeader::Dlg_ListHeader(wxWindow* parent, std::string headerFilePath)
    : Dialog(kTemplateId, parent), config(AppMessageBox(), std::move(headerFilePath)) {
  RegisterListHeaderTemplate();
  // One list control sends two events, a selection change and a check-box toggle, and each is
  // bound to its own handler.
  Bind(wxEVT_LISTBOX, &Dlg_ListHeader::OnLbnSelchangeList1, this, kColumnList);
  Bind(wxEVT_CHECKLISTBOX, &Dlg_ListHeader::OnCheckToggled, this, kColumnList);
  Bind(wxEVT_TEXT, &Dlg_ListHeader::OnEnChangeWidth, this, kWidth);
  Bind(wxEVT_BUTTON, &Dlg_ListHeader::OnBnClickedUp, this, kUp);
  Bind(wxEVT_BUTTON, &Dlg_ListHeader::OnBnClickedDown, this, kDown);
  Bind(wxEVT_BUTTON, &Dlg_ListHeader::OnBnClickedReset, this, kReset);
  Bind(wxEVT_BUTTON, &Dlg_ListHeader::OnBnClickedOk, this, wxID_OK);
  Bind(wxEVT_BUTTON, &Dlg_ListHeader::OnBnClickedCancel, this, wxID_CANCEL);
  // Bound after the base's key hook, so it runs first.
  Bind(wxEVT_CHAR_HOOK, &Dlg_ListHeader::OnCharHook, this);
}

bool Dlg_ListHeader::OnInitDialog() {
  Dialog::OnInitDialog();
  // Only digits can be typed in the width edit.
  widthEdit->SetValidator(wxTextValidator(wxFILTER_DIGITS));
  // Read must come before FillColumnList, which builds `items` from config.entries.
  config.Read();
  FillColumnList();
  return true;
}

void Dlg_ListHeader::DoDataExchange(platform::gui::DataExchange& exchange) {
  Dialog::DoDataExchange(exchange);
  exchange.Control(kColumnList, columnList);
  exchange.Control(kWidth, widthEdit);
}

void Dlg_ListHeader::FillColumnList() {
  items = MakeListHeaderItems(config.entries);
  RefreshCheckList();
}

void Dlg_ListHeader::RefreshCheckList() {
  columnList->Clear();
  for (const ListHeaderItem& item : items) {
    // An entry whose column index lies outside 0 to kListColumnCount - 1 still gets a row, named
    // "?", so the rows and `items` stay aligned by index.
    const bool known = item.columnIndex >= 0 && item.columnIndex < kListColumnCount;
    const std::string_view name = known ? ListHeaderNames[item.columnIndex] : "?";
    // Append returns the new row's index, which Check uses to mirror item.shown.
    const unsigned at = columnList->Append(wxString::FromUTF8(name.data(), name.size()));
    columnList->Check(at, item.shown);
  }
}

int Dlg_ListHeader::SelectedItem() const {
  const int selected = columnList->GetSelection();
  // Returns -1 both for no selection (wxNOT_FOUND) and for a row past the end of `items`, so
  // callers index `items` only with a valid value.
  return selected >= 0 && selected < static_cast<int>(items.size()) ? selected : -1;
}

void Dlg_ListHeader::MoveSelected(int offset) {
  const int selected = SelectedItem();
  // When MoveListHeaderItem refuses the move, nothing is redrawn and the selection stays.
  if (!MoveListHeaderItem(items, selected, offset)) return;
  RefreshCheckList();
  // Clear in the redraw drops the selection, so it is set again on the moved row: row 3 moved up
  // is selected at 2.
  columnList->SetSelection(selected + offset);
}

void Dlg_ListHeader::OnLbnSelchangeList1(wxCommandEvent&) {
  const int selected = columnList->GetSelection();
  if (selected == wxNOT_FOUND) return;
  // A row past the end of `items` only gets an internal-range message and changes nothing.
  if (selected >= static_cast<int>(items.size())) {
    platform::gui::ShowAppMessageBox("内部配列外エラー :Dlg_ListHeader::OnLbnSelchangeList1()");
    return;
  }
  items[selected].shown = columnList->IsChecked(selected);
  // ChangeValue raises no text event, so showing the width does not write it back through
  // OnEnChangeWidth.
  widthEdit->ChangeValue(FormatD(items[selected].width));
}

// Every toggle of a check box reaches its item at once, selected or not.
void Dlg_ListHeader::OnCheckToggled(wxCommandEvent& event) {
  const int toggled = event.GetInt();
  if (toggled < 0 || toggled >= static_cast<int>(items.size())) return;
  items[toggled].shown = columnList->IsChecked(toggled);
}

void Dlg_ListHeader::OnEnChangeWidth(wxCommandEvent&) {
  const int selected = SelectedItem();
  if (selected < 0) return;
  // Each change of the edit text, keystroke by keystroke, goes to the selected item's width
  // through SetListHeaderItemWidth.
  SetListHeaderItemWidth(items[selected], widthEdit->GetValue().utf8_string());
}

void Dlg_ListHeader::OnBnClickedUp(wxCommandEvent&) { MoveSelected(-1); }

void Dlg_ListHeader::OnBnClickedDown(wxCommandEvent&) { MoveSelected(+1); }

void Dlg_ListHeader::OnBnClickedReset(wxCommandEvent&) {
  // Reset changes only `config` and the list; the file is written only on OK.
  config.SetDefaults();
  FillColumnList();
}

void Dlg_ListHeader::OnBnClickedOk(wxCommandEvent&) {
  // Only OK writes the file, with ShownListHeaderEntries of the current items, and the message
  // then says the list header changes at the next start.
  config.entries = ShownListHeaderEntries(items);
  config.Write();
  platform::gui::ShowAppMessageBox("Cindral再起動後、リストのヘッダーが変更されます。",
                                   platform::gui::MessageButtons::Ok, platform::gui::MessageIcon::Default,
                                   this);
  EndDialog(wxID_OK);
}

void Dlg_ListHeader::OnBnClickedCancel(wxCommandEvent&) { EndDialog(wxID_CANCEL); }

// Enter and Esc do not end this dialog, wherever the focus is (a focused OK or
// Cancel button included); only a click on its buttons (and the close box) does.
void Dlg_ListHeader::OnCharHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // Returning without Skip keeps these keys from the dialog's own handling, while every other key
  // goes on.
  if (key == WXK_ESCAPE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER) return;
  event.Skip();
}

}  // namespace browser
