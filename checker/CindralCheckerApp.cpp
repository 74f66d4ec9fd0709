#include "checker/CindralCheckerApp.h"

#include <clocale>

#include "checker/CheckerResources.h"
#include "checker/CindralCheckerDlg.h"
#include "platform/gui/Profile.h"

bool CCindralCheckerApp::InitInstance() {
  std::setlocale(LC_ALL, "");
  // The base runs before the registry key is set, so the key is no part of the data folder.
  lumo::mfc::CxWinApp::InitInstance();
  if (alreadyRunning == 1) {
    return false;
  }
  platform::gui::OpenApplicationProfile("Velk", "CindralChecker");
  checker::RegisterCheckerTemplates();

  CCindralCheckerDlg dialog;
  SetTopWindow(&dialog);
  dialog.DoModal();
  SetTopWindow(nullptr);
  platform::gui::CloseProfile();
  return false;
}

wxIMPLEMENT_APP(CCindralCheckerApp);
