#include "browser/gui/AppMessages.h"

#include "platform/gui/MessageBox.h"

namespace browser {

ShowMessageFn AppMessageBox() {
  return [](const std::string& text) { platform::gui::ShowAppMessageBox(text); };
}

AskQuestionFn AppQuestionBox() {
  return [](const std::string& text) {
    using platform::gui::MessageAnswer;
    return platform::gui::ShowAppMessageBox(text, platform::gui::MessageButtons::YesNo) == MessageAnswer::Yes;
  };
}

UserMessages AppMessages() { return {AppMessageBox(), AppQuestionBox()}; }

}  // namespace browser
