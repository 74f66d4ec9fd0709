#pragma once
// Before the user-interface thread blocks on another program (waiting for it to end), the
// screen must show the state that the handler reached: a box that was answered is gone, a list
// that was cleared shows no rows, no tooltip hangs over the window. A blocked thread paints
// nothing, and what it asked of the display is still in its output buffer.
//
//   platform::gui::BringScreenUpToDate();
//   process.Wait();  // blocks without a time limit
//
// A static library (platform_gui_screen), so that a program that does not load the GUI
// library (the host program) calls the same step.

namespace platform::gui {

// Hides the tooltips on the screen, lets the controls do their idle-time work (a cleared
// list lays out its rows), sends what was asked of the display and paints every shown
// top-level window whole, then waits until the display has carried it all out. It takes no
// event from the queue, so no input and no other handler runs meanwhile; it waits for nothing
// but the display's answer. User-interface thread only; does nothing without a running wx
// application.
void BringScreenUpToDate();

}  // namespace platform::gui
