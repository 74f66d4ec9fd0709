/*
 * Shows the About box and fills its version line from the running program's version resource.
 * VersionLine reads the version blocks of the program file and takes ProductVersion from the first
 * one. OnInitDialog writes that line into the static text bound to IDC_VERSION in DoDataExchange.
 */
#include "browser/gui/CAboutDlg.h"

#include <wx/stattext.h>

#include <string>
#include <vector>

#include "browser/gui/BrowserResources.h"
#include "lumo/foundation/ModulePath.h"
#include "lumo/foundation/VersionStrings.h"

namespace browser {

CAboutDlg::CAboutDlg(wxWindow* parent) : Dialog(IDD_ABOUTBOX, parent) { RegisterBrowserTemplates(); }

std::string CAboutDlg::VersionLine() {
  std::string text = "Cindral ";
  // The first block the program holds, as the first translation of a version resource names it.
  const lumo::filesystem::Path program = lumo::os::GetProgramPath();
  const std::vector<std::string> blocks = lumo::os::ReadVersionBlocks(program);
  // With no version block, or no ProductVersion in the first block, the line holds only the two
  // fixed words with two blanks between them.
  if (blocks.empty()) return text + " Velk";
  const lumo::os::VersionStrings strings = lumo::os::ReadVersionStrings(program, blocks.front());
  if (const auto found = strings.find("ProductVersion"); found != strings.end()) text += found->second;
  return text + " Velk";
}

bool CAboutDlg::OnInitDialog() {
  Dialog::OnInitDialog();
  // VersionLine returns UTF-8, so it is converted with FromUTF8 before it reaches the wx label.
  versionText->SetLabel(wxString::FromUTF8(VersionLine()));
  return true;
}

void CAboutDlg::DoDataExchange(platform::gui::DataExchange& exchange) {
  Dialog::DoDataExchange(exchange);
  exchange.Control(IDC_VERSION, versionText);
}

}  // namespace browser
