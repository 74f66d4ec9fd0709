#include "browser/app/CcindralVelkApp.h"

#include <algorithm>
#include <string>
#include <vector>

#include "browser/gui/CcindralVelkDlg.h"
#include "platform/gui/Profile.h"

namespace {

// The profile lies under this key (the registry-key text of the application).
constexpr const char* kRegistryKey = "アプリケーション ウィザードで生成されたローカル アプリケーション";
constexpr const char* kApplicationName = "cindralVelk";

// The command line as the bytes the caller passed: wx decodes its own copy with the locale's
// converter, which garbles a Japanese path under a non-UTF-8 locale and drops an argument that
// is not valid UTF-8 under a UTF-8 one.
std::vector<std::string> commandArguments;

}  // namespace

bool CcindralVelkApp::InitInstance() {
  // The browser runs as often as it is started: no single-instance test, no data folder.
  platform::gui::OpenApplicationProfile(kRegistryKey, kApplicationName);
  SetAppDisplayName(kApplicationName);  // the caption of the program's message boxes

  {
    browser::CcindralVelkDlg dialog(commandArguments);
    SetTopWindow(&dialog);
    dialog.DoModal();  // OK (after the export) and Cancel end alike
    SetTopWindow(nullptr);
  }
  platform::gui::CloseProfile();
  return false;
}

wxIMPLEMENT_APP_NO_MAIN(CcindralVelkApp);

int main(int argc, char** argv) {
  commandArguments.assign(argv + std::min(argc, 1), argv + argc);
  return wxEntry(argc, argv);
}
