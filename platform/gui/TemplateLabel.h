#pragma once
// The static text of a template: a text that would not fit the label is drawn in a smaller
// size of the label's font (FittedText.h).

#include <wx/stattext.h>

#include "platform/gui/FittedText.h"

namespace platform::gui {

class TemplateLabel : public FittedText<wxStaticText> {
 public:
  using FittedText::FittedText;
};

}  // namespace platform::gui
