#pragma once
// The static text of a template: a one-line text that would not fit the label is drawn in a
// smaller size of the label's font (TemplateControlFit.h), also when the program changes the
// text or the font later.

#include <wx/stattext.h>

namespace platform::gui {

class TemplateLabel : public wxStaticText {
 public:
  TemplateLabel(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& position,
                const wxSize& size, long style);

  void SetLabel(const wxString& label) override;
  bool SetFont(const wxFont& font) override;

 private:
  void FitText();

  // The font given to the label, of which it draws a size that fits.
  wxFont givenFont;
};

}  // namespace platform::gui
