#pragma once
// The selector stand-in's dialog: a person chooses a maker, a tool-type family, a diameter
// range and a fragment of the tool's name.

#include <wx/dialog.h>

#include <vector>

#include "platform/selector/SelectorCondition.h"

class wxChoice;
class wxTextCtrl;

namespace platform::selector {

class SelectorDialog : public wxDialog {
 public:
  SelectorDialog(wxWindow* parent, std::vector<MakerEntry> makers);

  // What the person chose; valid after OK.
  const SelectorChoice& Choice() const { return choice; }

  enum ControlId { kMaker = 100, kType, kDiameterFrom, kDiameterTo, kName };

 private:
  // Takes the fields into `choice`; tells the person and keeps the dialog open when a
  // diameter is not a number.
  void OnOk(wxCommandEvent& event);

  std::vector<MakerEntry> makers;
  SelectorChoice choice;
  wxChoice* makerChoice = nullptr;
  wxChoice* typeChoice = nullptr;
  wxTextCtrl* diameterFrom = nullptr;
  wxTextCtrl* diameterTo = nullptr;
  wxTextCtrl* name = nullptr;
};

// A diameter field: empty gives none; otherwise a number with a full stop as decimal point,
// blanks around it allowed. False for any other text.
bool ParseDiameter(const std::string& text, std::optional<double>& diameter);

}  // namespace platform::selector
