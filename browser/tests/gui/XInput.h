#pragma once
// Real X input for the browser's GUI tests: pointer and keys through the XTest extension, as a
// person's mouse and keyboard would give them, then every event that follows delivered.

#include <string>

class wxWindow;

namespace browser::testing {

// Clicks the left button at `x`, `y` of `window` (client pixels).
void ClickAt(wxWindow& window, int x, int y);

// Clicks the middle of `window`.
void Click(wxWindow& window);

// Presses and releases the key `keysym` (an X key symbol name such as "Delete", "Escape",
// "Return") with the keyboard focus on `window` and the pointer over it.
void PressKey(wxWindow& window, const std::string& keysym);

// Saves what the screen shows of `window` as a PNG image `name` in the build folder.
void SaveScreenshot(wxWindow& window, const std::string& name);

}  // namespace browser::testing
