#pragma once
// A template control whose one text is drawn in the largest size of the control's font that
// fits the room its template gave it (TemplateControlFit.h), fitted anew whenever the program
// gives the control another text or another font (a theme's font, set on every control once
// the dialog is made): labels, buttons, check boxes and radio buttons.

#include <wx/font.h>
#include <wx/stattext.h>
#include <wx/string.h>

#include <type_traits>
#include <utility>

#include "platform/gui/TemplateControlFit.h"

namespace platform::gui {

// What the template starts on such a control once its padding is in place.
class TextFitting {
 public:
  // Fits the text from now on; `besides` is what the control needs besides its text.
  virtual void StartFitting(const wxSize& besides) = 0;

 protected:
  ~TextFitting() = default;
};

template <class Control>
class FittedText : public Control, public TextFitting {
 public:
  template <class... Arguments>
  explicit FittedText(Arguments&&... arguments)
      : Control(std::forward<Arguments>(arguments)...), givenFont(Control::GetFont()) {}

  void StartFitting(const wxSize& besidesText) override {
    besides = besidesText;
    fitting = true;
    FitText();
  }

  void SetLabel(const wxString& label) override {
    Control::SetLabel(label);
    if (fitting) FitText();
  }

  bool SetFont(const wxFont& font) override {
    givenFont = font;
    if (!fitting) return Control::SetFont(font);
    FitText();
    return true;
  }

 protected:
  // The size of the given font in which the text fits.
  wxFont FittedFont() const {
    return FittingFont(*this, givenFont, besides, std::is_base_of_v<wxStaticText, Control>);
  }

  // Draws the text in the given font at `points`, or at its own size when that is smaller.
  void DrawAt(double points) {
    wxFont font(givenFont);
    if (points < font.GetFractionalPointSize()) font.SetFractionalPointSize(points);
    if (font != Control::GetFont()) Control::SetFont(font);
  }

 private:
  virtual void FitText() { DrawAt(FittedFont().GetFractionalPointSize()); }

  // The font given to the control, of which it draws a size that fits.
  wxFont givenFont;
  wxSize besides;
  bool fitting = false;
};

}  // namespace platform::gui
