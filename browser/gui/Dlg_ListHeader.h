#pragma once
// The dialog "詳細表示の設定" in which the user chooses the result list's
// columns, their order and widths; OK writes cindralHeader.txt, which the
// list takes at the browser's next start.

#include <string>
#include <vector>

#include "browser/model/ListHeaderConfig.h"
#include "browser/model/ListHeaderItems.h"
#include "platform/gui/Dialog.h"

class wxCheckListBox;
class wxCommandEvent;
class wxKeyEvent;
class wxTextCtrl;

namespace browser {

class Dlg_ListHeader : public platform::gui::Dialog {
 public:
  static constexpr unsigned kTemplateId = 160;
  enum ControlId { kColumnList = 1000, kUp = 1001, kDown = 1002, kReset = 1003, kHide = 1004, kWidth = 1005 };

  // Edits cindralHeader.txt in the working directory, or the file at `headerFilePath`.
  explicit Dlg_ListHeader(wxWindow* parent, std::string headerFilePath = ListHeaderConfig::kFileName);

  // The check list's items as the dialog holds them.
  const std::vector<ListHeaderItem>& Items() const { return items; }

 protected:
  // From platform::gui::Dialog
  bool OnInitDialog() override;
  void DoDataExchange(platform::gui::DataExchange& exchange) override;

 private:
  void FillColumnList();
  void RefreshCheckList();
  int SelectedItem() const;
  void MoveSelected(int offset);

  void OnLbnSelchangeList1(wxCommandEvent& event);
  void OnCheckToggled(wxCommandEvent& event);
  void OnEnChangeWidth(wxCommandEvent& event);
  void OnBnClickedUp(wxCommandEvent& event);
  void OnBnClickedDown(wxCommandEvent& event);
  void OnBnClickedReset(wxCommandEvent& event);
  void OnBnClickedOk(wxCommandEvent& event);
  void OnBnClickedCancel(wxCommandEvent& event);
  void OnCharHook(wxKeyEvent& event);

  ListHeaderConfig config;
  std::vector<ListHeaderItem> items;
  wxCheckListBox* columnList = nullptr;
  wxTextCtrl* widthEdit = nullptr;
};

}  // namespace browser
