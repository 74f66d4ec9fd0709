#pragma once
// The room that the screen gives a top-level window: the work area of its display, less what
// a desktop draws around the window that its size does not hold yet.

#include <wx/gdicmn.h>

#include "platform/gui/GuiApi.h"

class wxTopLevelWindow;

namespace platform::gui {

// What a desktop draws around a dialog at 96 dpi, a title bar and borders, as far as the window
// manager has not told it (Xvfb runs none).
inline const wxSize kTypicalFrame(2 * 8, 31 + 8);

// `rect`, a rectangle of `window` in screen pixels, on the work area of the display that it
// lies on most (the first display when it lies on none), with room for the frame that `window`
// does not hold yet: a window with a sizing border is made no larger than the area holds
// (on Windows it cannot be dragged larger), then any window is moved into it, its left and top
// kept in the area when it is larger.
PLATFORM_GUI_API wxRect FitOnScreen(const wxTopLevelWindow& window, const wxRect& rect);

}  // namespace platform::gui
