#pragma once
// The browser's About box: the program's icon and its product version.

#include "platform/gui/Dialog.h"

class wxStaticText;

namespace browser {

class CAboutDlg : public platform::gui::Dialog {
 public:
  explicit CAboutDlg(wxWindow* parent);

  // The version line: "Cindral " + the program's ProductVersion + " Velk".
  static std::string VersionLine();

 protected:
  // From platform::gui::Dialog
  bool OnInitDialog() override;
  void DoDataExchange(platform::gui::DataExchange& exchange) override;

 private:
  wxStaticText* versionText = nullptr;  // static 1079
};

}  // namespace browser
