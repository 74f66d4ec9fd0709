#include "platform/gui/TemplateLabel.h"

#include "platform/gui/TemplateControlFit.h"

namespace platform::gui {

TemplateLabel::TemplateLabel(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& position,
                             const wxSize& size, long style)
    : wxStaticText(parent, id, text, position, size, style), givenFont(GetFont()) {
  FitText();
}

void TemplateLabel::SetLabel(const wxString& label) {
  wxStaticText::SetLabel(label);
  FitText();
}

bool TemplateLabel::SetFont(const wxFont& font) {
  givenFont = font;
  FitText();
  return true;
}

void TemplateLabel::FitText() {
  // A label needs its text, which the toolkit may round up by a pixel across.
  FitFont(*this, givenFont, wxSize(1, 0), [this](const wxFont& font) { wxStaticText::SetFont(font); });
}

}  // namespace platform::gui
