#include "platform/gui/TextMeasure.h"

#include <wx/dcclient.h>
#include <wx/window.h>

namespace platform::gui {

wxSize TextSize(const wxWindow& control, const wxString& text, const wxFont& font) {
  wxClientDC dc(const_cast<wxWindow*>(&control));
  dc.SetFont(font);
  return dc.GetMultiLineTextExtent(text);
}

int LineHeight(const wxWindow& control, const wxFont& font) { return TextSize(control, wxS("H"), font).y; }

}  // namespace platform::gui
