// The yardstick of the browser's start-up benchmark: a wx program that shows one modal dialog
// with a button and nothing else, linked with the toolkit's core and base only.

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>

namespace {

class MinimalDialogApp : public wxApp {
 public:
  bool OnInit() override {
    wxDialog dialog(nullptr, wxID_ANY, "minimal dialog", wxDefaultPosition, wxSize(900, 520));
    new wxButton(&dialog, wxID_CANCEL, "Cancel", wxPoint(800, 470));
    dialog.ShowModal();
    return false;
  }
};

}  // namespace

wxIMPLEMENT_APP(MinimalDialogApp);
