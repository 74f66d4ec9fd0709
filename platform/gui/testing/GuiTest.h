#pragma once
// Support for GUI tests that open real windows (under Xvfb in scripts/test and CI).
//
// Link a GUI test program with `platform_gui_testing` (it brings its own main, which starts
// wx with an active event loop, opens a throw-away application profile under a temporary
// XDG_CONFIG_HOME and removes it at the end):
//
//   cindral_add_test(my_gui_tests SOURCES tests/MyDialogTest.cpp LIBS platform_gui_testing my_lib)
//
// In a test:
//   platform::gui::testing::WhileModal([&] { ...; dialog.EndDialog(wxID_OK); });
//   const int result = dialog.DoModal();       // the action runs inside the modal loop
//   platform::gui::testing::ProcessEvents();   // let size and move events arrive
//
// A modal loop that is still running 10 s after WhileModal's action is ended with
// wxID_ABORT and fails the test, so a forgotten EndDialog cannot hang the suite.
//
// Beside it: real X input aimed at the test's windows (WindowInput.h, XTestInput.h), the count
// of the events that they have handled (HandledEvents.h) and what the screen shows of them
// (WindowScreenshot.h); platform/testing has the same for other programs.

#include <functional>

class wxWindow;

namespace platform::gui::testing {

// Delivers what wx queued for at least `milliseconds`, then waits until the X server has
// carried out every request made so far and delivers all that it sent back.
void ProcessEvents(int milliseconds = 30);

// Processes events until `done` holds or `timeoutMilliseconds` pass; returns `done()`. The
// timeout is only reached when something is wrong, so it is generous for loaded machines.
bool WaitFor(const std::function<bool()>& done, int timeoutMilliseconds = 10000);

// Runs `action` once the next modal loop runs (call it just before DoModal / ShowModal).
void WhileModal(std::function<void()> action);

// Clicks the button `id` of `window` as the user would (its click event, from the button).
// False when there is no enabled button with that id.
bool ClickButton(wxWindow& window, int id);

// Presses a key in `window`'s top-level window (its key hook, as a keyboard press would reach
// it); `keyCode` is a wx key code such as WXK_ESCAPE or WXK_RETURN.
void PressKey(wxWindow& window, int keyCode);

}  // namespace platform::gui::testing
