/*
 * Makes the browser's notice and question callbacks as lambdas that capture the parent window and
 * pass each text to platform::gui::ShowAppMessageBox. A question answers true only for Yes, so any
 * other way of closing the box reads as No.
 */
#include "browser/gui/AppMessages.h"

#include "platform/gui/MessageBox.h"

namespace browser {

using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

ShowMessageFn AppMessageBox(wxWindow* parent) {
  return [parent](const std::string& text) {
    platform::gui::ShowAppMessageBox(text, MessageButtons::Ok, MessageIcon::Default, parent);
  };
}

AskQuestionFn AppQuestionBox(wxWindow* parent) {
  return [parent](const std::string& text) {
    return platform::gui::ShowAppMessageBox(text, MessageButtons::YesNo, MessageIcon::Default, parent) ==
           MessageAnswer::Yes;
  };
}

UserMessages AppMessages(wxWindow* parent) { return {AppMessageBox(parent), AppQuestionBox(parent)}; }

}  // namespace browser
