#pragma once
// The static text of a template: a text that would not fit the label is drawn in a smaller
// size of the label's font (FittedText.h). The labels of one template (the template labels of
// one window) are drawn in one size, the smallest that any of them needs, so that a label
// that had to be drawn smaller does not stand out beside its neighbours.

#include <wx/stattext.h>

#include "platform/gui/FittedText.h"

namespace platform::gui {

class TemplateLabel : public FittedText<wxStaticText> {
 public:
  using FittedText::FittedText;

 private:
  void FitText() override;

  // The size of its font that its own text needs; 0 until it fits its text.
  double neededPoints = 0;
};

}  // namespace platform::gui
