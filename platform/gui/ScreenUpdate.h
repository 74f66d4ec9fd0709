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

// Hides the tooltips on the screen, sends what was asked of the display, handles the window
// events that come back (exposures, unmaps; user input stays queued for later), lets deferred
// layouts and refreshes run, paints every shown top-level window and waits until the display
// has carried it all out. User-interface thread only; does nothing without a running wx
// application.
void BringScreenUpToDate();

// Lets controls take the look of a new state at once, without the toolkit's animated
// transitions: in a program that blocks right after a click (the host program), a transition
// would stay at its first frame, a released button still looking pressed.
void SwitchOffAnimations();

}  // namespace platform::gui
