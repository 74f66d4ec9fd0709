/*
 * Implements the checker dialog: it is built from template 102, and its check button opens one
 * catalogue connection, reports the result and turns itself off.
 */
#include "checker/CindralCheckerDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "checker/CheckerResources.h"
#include "dbaccess/CindralDBAccess.h"
#include "lumo/foundation/MessageBeep.h"
#include "platform/gui/FindControl.h"

CCindralCheckerDlg::CCindralCheckerDlg(wxWindow* parent)
    : lumo::mfc::CxDialog(checker::IDD_CINDRALCHECKER_DIALOG, parent), icon(checker::LoadCheckerIcon()) {
  // Only clicks on the check button reach the handler.
  Bind(wxEVT_BUTTON, &CCindralCheckerDlg::OnBnClickedCheck, this, checker::IDC_CHECK);
}

bool CCindralCheckerDlg::OnInitDialog() {
  lumo::mfc::CxDialog::OnInitDialog();
  SetIcons(icon);
  return true;
}

void CCindralCheckerDlg::OnBnClickedCheck(wxCommandEvent&) {
  // The check blocks this thread for as long as the driver tries to connect.
  const wxBusyCursor wait;
  CindralLib::CCindralDBAccess access;
  auto& message = platform::gui::FindControl<wxStaticText>(*this, checker::IDC_MESSAGE);
  // Any nonzero result from Connect counts as failure, so every kind of failure shows the same
  // text.
  if (access.Connect() != 0) {
    lumo::os::MessageBeep(lumo::os::BeepSound::Error);
    message.SetLabel(wxString::FromUTF8(kNotConnectedText));
  } else {
    message.SetLabel(wxString::FromUTF8(kConnectedText));
    lumo::os::MessageBeep(lumo::os::BeepSound::Information);
  }
  // Close runs on both paths, after the outcome is shown.
  access.Close();
  // Disabling the button limits each dialog to a single check.
  platform::gui::FindControl<wxButton>(*this, checker::IDC_CHECK).Disable();
}
