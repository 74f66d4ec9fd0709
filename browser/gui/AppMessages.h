#pragma once
// The browser's notices as application message boxes (OK button, the
// application's name as caption), for the GUI-free parts that tell the user
// something.

#include "browser/model/UserMessage.h"

namespace browser {

// Shows each text in an application message box with an OK button.
ShowMessageFn AppMessageBox();

}  // namespace browser
