#include "browser/app/CcindralVelkApp.h"

#include <string>
#include <vector>

#include "browser/gui/CcindralVelkDlg.h"
#include "platform/gui/Profile.h"

namespace {

// The profile lies under this key (the registry-key text of the application).
constexpr const char* kRegistryKey = "アプリケーション ウィザードで生成されたローカル アプリケーション";
constexpr const char* kApplicationName = "cindralVelk";

}  // namespace

bool CcindralVelkApp::InitInstance() {
  // The browser runs as often as it is started: no single-instance test, no data folder.
  platform::gui::OpenApplicationProfile(kRegistryKey, kApplicationName);
  SetAppDisplayName(kApplicationName);  // the caption of the program's message boxes

  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i].utf8_string());
  {
    browser::CcindralVelkDlg dialog(arguments);
    SetTopWindow(&dialog);
    dialog.DoModal();  // OK (after the export) and Cancel end alike
    SetTopWindow(nullptr);
  }
  platform::gui::CloseProfile();
  return false;
}

wxIMPLEMENT_APP(CcindralVelkApp);
