#pragma once
// The three pages of the options dialog: child windows of the dialog, each
// built from its template and laid over the tab control's area.

#include <wx/panel.h>

#include "browser/gui/SpinBuddy.h"

class wxCheckBox;
class wxCommandEvent;
class wxKeyEvent;
class wxTextCtrl;

namespace browser {

// A page without caption. Enter and Esc do nothing while the focus is inside
// a page (they neither end the dialog nor the page).
class OptionPage : public wxPanel {
 public:
  wxTextCtrl& Edit(int id) const;
  wxCheckBox& CheckBox(int id) const;

 protected:
  OptionPage(wxWindow& dialog, unsigned templateId);

 private:
  void OnCharHook(wxKeyEvent& event);
};

// "工具形状": the output settings of the tool file.
class Dlg_0_op_form : public OptionPage {
 public:
  static constexpr unsigned kTemplateId = 142;
  enum ControlId {
    kShoulder = 1003,
    kHolderDia = 1004,
    kHolderLen = 1005,
    kZFeed = 1006,
    kRFeed = 1007,
    kOldFormat = 1008,
    kShoulderSpin = 1081,  // 1081 to 1085, one for each edit 1003 to 1007
  };
  static constexpr int kEditCount = 5;

  explicit Dlg_0_op_form(wxWindow& dialog);

  // The up-down control of edit 1003 + i.
  SpinBuddy& Spin(int i) const;
};

// "データ取得": the search's record limit and the tool-name template.
class Dlg_0_op_data : public OptionPage {
 public:
  static constexpr unsigned kTemplateId = 143;
  enum ControlId { kMaxData = 1003, kToolNameAfter = 1004, kHelp = 1001, kMaxDataSpin = 1081 };

  explicit Dlg_0_op_data(wxWindow& dialog);

  SpinBuddy& MaxDataSpin() const;

 private:
  void OnBnClickedHelp(wxCommandEvent& event);
};

// "URL設定": which shops the web search opens.
class Dlg_0_op_url : public OptionPage {
 public:
  static constexpr unsigned kTemplateId = 184;
  enum ControlId { kAmazon = 1101, kMisumi = 1102, kMonotaro = 1103 };

  explicit Dlg_0_op_url(wxWindow& dialog);
};

// The help text of the data page's "?" button.
extern const char* const kToolNameHelpText;

}  // namespace browser
