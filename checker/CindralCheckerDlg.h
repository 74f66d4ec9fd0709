#pragma once
// The connection checker's one dialog.

#include <wx/iconbndl.h>

#include "lumo/foundation/CxDialog.h"

class wxCommandEvent;

// Tells whether this computer reaches the tool catalogue's server with the
// installation's connection settings: one check per run, the outcome as text
// in the dialog with the error or the information beep.
class CCindralCheckerDlg : public lumo::mfc::CxDialog {
 public:
  // The result texts.
  static constexpr const char* kConnectedText =
      "Cindralサーバーへ正常に接続できました。\nこの環境でCindralをお使いいただくことができます。";
  static constexpr const char* kNotConnectedText =
      "Cindralサーバーへの接続に失敗しました。\nこの環境でCindralは使用できません。";

  // From template 102, without a parent; loads the program's icon.
  explicit CCindralCheckerDlg(wxWindow* parent = nullptr);

  const wxIconBundle& GetProgramIcon() const { return icon; }

 protected:
  // The dialog base's opening, then the program's icon on the dialog.
  bool OnInitDialog() override;

 private:
  // Opens and closes one connection, shows the outcome and disables the button.
  void OnBnClickedCheck(wxCommandEvent& event);

  wxIconBundle icon;
};
