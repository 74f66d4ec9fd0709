#pragma once
// The progress dialog of the paged fetch: "データを取り込み中です。", the offset of the page just
// added out of the tool count, and a Cancel button that stops the fetch after the page under way.

#include "platform/gui/Dialog.h"

class wxCommandEvent;
class wxStaticText;

namespace browser {

class Dlg_stopDB : public platform::gui::Dialog {
 public:
  // Made modeless from template 140 by the fetch, over `parent` (the main dialog).
  explicit Dlg_stopDB(wxWindow* parent);

  wxWindow* parent;
  int stopRequested = 0;                 // 1 once the user pressed Cancel
  wxStaticText* progressText = nullptr;  // control 1079

 protected:
  // From platform::gui::Dialog
  void DoDataExchange(platform::gui::DataExchange& exchange) override;
  // Enter does nothing.
  void OnOK() override {}
  void PostNcDestroy() override { progressText = nullptr; }

 private:
  // Cancel (the button, Esc, the close box): the fetch stops after the page under way; the
  // dialog disappears.
  void OnBnClickedCancel(wxCommandEvent& event);
};

}  // namespace browser
