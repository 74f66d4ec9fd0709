#pragma once
// The browser's notices and questions as application message boxes, captioned
// with the application's name: notices with an OK button and the exclamation
// icon, questions with Yes/No buttons and the question icon. They go through
// platform::gui's message seam, so a ScriptedMessageResponder answers them in
// tests.

#include "browser/model/UserMessage.h"

namespace browser {

// Shows each text in an application message box with an OK button.
ShowMessageFn AppMessageBox();

// Asks each text in an application message box with Yes/No buttons.
AskQuestionFn AppQuestionBox();

// AppMessageBox and AppQuestionBox together.
UserMessages AppMessages();

}  // namespace browser
