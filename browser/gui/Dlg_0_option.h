#pragma once
// The options dialog "オプション": the settings of ini.txt and the web-search
// switches of bini.txt on three tab pages; OK checks the whole numbers and
// saves every setting, Cancel saves nothing.

#include <string>

#include "browser/model/BoostIni.h"
#include "browser/model/IniSettings.h"
#include "browser/model/SettingsPaths.h"
#include "platform/gui/Dialog.h"

class wxBookCtrlEvent;
class wxCommandEvent;
class wxNotebook;

namespace browser {

class Dlg_0_op_data;
class Dlg_0_op_form;
class Dlg_0_op_url;

class Dlg_0_option : public platform::gui::Dialog {
 public:
  static constexpr unsigned kTemplateId = 141;
  enum ControlId { kTab = 1080 };

  // Edits ini.txt and bini.txt in the program's folder, or in `settingsFolder`;
  // reads ini.txt at once.
  explicit Dlg_0_option(wxWindow* parent = nullptr, const std::string& settingsFolder = SettingsFolder());

  // Removes every "," from `text`; true when what is left is a whole number
  // (or empty), else false after the two bad-value messages.
  static bool CheckIntValue(std::string& text);

  // The pages while the window exists, else null.
  Dlg_0_op_form* FormPage() const { return formPage; }
  Dlg_0_op_data* DataPage() const { return dataPage; }
  Dlg_0_op_url* UrlPage() const { return urlPage; }

  // From platform::gui::Dialog
  bool DestroyWindow() override;

 protected:
  // From platform::gui::Dialog
  bool OnInitDialog() override;
  void DoDataExchange(platform::gui::DataExchange& exchange) override;

 private:
  void CreatePages();
  void ShowPage(int selected);
  void SaveBoostINI();
  void OnBnClickedOk(wxCommandEvent& event);
  void OnTcnSelchangeTab(wxBookCtrlEvent& event);

  wxNotebook* tab = nullptr;
  // Child windows of the dialog, destroyed with its window.
  Dlg_0_op_data* dataPage = nullptr;
  Dlg_0_op_form* formPage = nullptr;
  Dlg_0_op_url* urlPage = nullptr;
  IniSettings iniSettings;
  BoostINI boostIni;
  std::string boostIniPath;
};

// Stores the hidden old-format switch ("1" or "0") in the settings' ini.txt.
void SaveIsOldFmtTl(const IniSettings& settings, const std::string& value);

}  // namespace browser
