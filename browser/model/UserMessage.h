#pragma once
// How the GUI-free parts of the browser speak to the user: the program hands
// in its application message boxes (browser::AppMessages in browser/gui), so
// notices and questions go through the one message seam, where tests answer
// them with a platform::gui::ScriptedMessageResponder in the order scripted.

#include <functional>
#include <string>

namespace browser {

// Shows one message (UTF-8) and returns when the user has confirmed it.
using ShowMessageFn = std::function<void(const std::string& text)>;

// Asks one Yes/No question (UTF-8); true when the user answers Yes.
using AskQuestionFn = std::function<bool(const std::string& text)>;

// Both ways at once, for the parts that tell and ask.
struct UserMessages {
  ShowMessageFn show;
  AskQuestionFn ask;
};

}  // namespace browser
