/*
 * Cancel sets stopRequested to 1 for the fetch to read and then closes the dialog through
 * OnCancel. DoDataExchange binds the progress label, and PostNcDestroy clears it.
 */
#include "browser/gui/Dlg_stopDB.h"

#include <wx/stattext.h>

#include "browser/gui/BrowserResources.h"

namespace browser {

Dlg_stopDB::Dlg_stopDB(wxWindow* parent) : Dialog(IDD_STOPDB, parent), parent(parent) {
  RegisterBrowserTemplates();
  Bind(wxEVT_BUTTON, &Dlg_stopDB::OnBnClickedCancel, this, wxID_CANCEL);
}

void Dlg_stopDB::DoDataExchange(platform::gui::DataExchange& exchange) {
  Dialog::DoDataExchange(exchange);
  exchange.Control(IDC_PROGRESS, progressText);
}

void Dlg_stopDB::OnBnClickedCancel(wxCommandEvent&) {
  stopRequested = 1;
  OnCancel();
}

}  // namespace browser
