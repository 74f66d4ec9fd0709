#pragma once
// The browser's notices and questions as application message boxes, captioned
// with the application's name: notices with an OK button and the exclamation
// icon, questions with Yes/No buttons and the question icon. They go through
// platform::gui's message seam, so a ScriptedMessageResponder answers them in
// tests.

#include "browser/model/UserMessage.h"

class wxWindow;

namespace browser {

// Shows each text in an application message box with an OK button, over `parent` (null: the
// active window).
ShowMessageFn AppMessageBox(wxWindow* parent = nullptr);

// Asks each text in an application message box with Yes/No buttons, over `parent`.
AskQuestionFn AppQuestionBox(wxWindow* parent = nullptr);

// AppMessageBox and AppQuestionBox together.
UserMessages AppMessages(wxWindow* parent = nullptr);

}  // namespace browser
