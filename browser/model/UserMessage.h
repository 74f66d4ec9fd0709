#pragma once
// How the GUI-free parts of the browser tell the user something: the program
// hands in its application message box (OK button); tests hand in a recorder.

#include <functional>
#include <string>

namespace browser {

// Shows one message (UTF-8) and returns when the user has confirmed it.
using ShowMessageFn = std::function<void(const std::string& text)>;

}  // namespace browser
