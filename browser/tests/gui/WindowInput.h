#pragma once
// Real X input aimed at one window of this test process: its top-level window is raised
// above any other test program's window at the same place (and given the keyboard) before
// the pointer or the keys reach it.

#include <X11/keysym.h>

#include <string>

class wxWindow;

namespace browser::testing {

// Clicks the left button at `x`, `y` of `window` (client pixels).
void ClickAt(wxWindow& window, int x, int y);

// Clicks the middle of `window`.
void Click(wxWindow& window);

// Presses and releases the key `keySym` (XK_Delete, XK_Escape ...) with the keyboard focus
// on `window`.
void PressKey(wxWindow& window, unsigned long keySym);

// Puts `window`'s top-level window above every other test window, for input sent to the screen.
void BringToFront(wxWindow& window);

// True once `window`'s top-level window is shown on the X server.
bool IsOnScreen(wxWindow& window);

// Saves what the screen shows of `window` as the PNG image `name` in the build folder.
void SaveScreenshotAs(wxWindow& window, const std::string& name);

}  // namespace browser::testing
