#pragma once
// Real X input aimed at one window of this test process: its top-level window is raised above
// any other test program's window at the same place (and given the keyboard) before the
// pointer or the keys reach it. Each call returns once the process has handled the input.

class wxWindow;

namespace platform::gui::testing {

// Clicks the left button at `x`, `y` of `window` (client pixels).
void ClickAt(wxWindow& window, int x, int y);

// Clicks the middle of `window`.
void Click(wxWindow& window);

// Presses and releases the key `keySym` (XK_Delete, XK_Escape ... of X11/keysym.h) with the
// keyboard focus on `window`.
void TypeKey(wxWindow& window, unsigned long keySym);

// Puts `window`'s top-level window above every other window, for input sent to the screen.
void BringToFront(wxWindow& window);

// True once `window`'s top-level window is shown on the X server.
bool IsOnScreen(wxWindow& window);

}  // namespace platform::gui::testing
