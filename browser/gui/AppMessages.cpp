#include "browser/gui/AppMessages.h"

#include "platform/gui/MessageBox.h"

namespace browser {

ShowMessageFn AppMessageBox() {
  return [](const std::string& text) { platform::gui::ShowAppMessageBox(text); };
}

}  // namespace browser
