#include "browser/gui/CAboutDlg.h"

#include <wx/stattext.h>

#include "browser/gui/BrowserResources.h"
#include "lumo/foundation/ModulePath.h"
#include "lumo/foundation/VersionStrings.h"

namespace browser {

CAboutDlg::CAboutDlg(wxWindow* parent) : Dialog(IDD_ABOUTBOX, parent) { RegisterBrowserTemplates(); }

std::string CAboutDlg::VersionLine() {
  std::string text = "Cindral ";
  // The strings of the block of the user's interface language (the embedded section has no
  // translation record to name one).
  const lumo::os::VersionStrings strings = lumo::os::ReadVersionStrings(lumo::os::GetProgramPath());
  if (const auto found = strings.find("ProductVersion"); found != strings.end()) text += found->second;
  return text + " Velk";
}

bool CAboutDlg::OnInitDialog() {
  Dialog::OnInitDialog();
  if (versionText) versionText->SetLabel(wxString::FromUTF8(VersionLine()));
  return true;
}

void CAboutDlg::DoDataExchange(platform::gui::DataExchange& exchange) {
  Dialog::DoDataExchange(exchange);
  exchange.Control(IDC_VERSION, versionText);
}

}  // namespace browser
