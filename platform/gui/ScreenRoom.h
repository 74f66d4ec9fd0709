#pragma once
// The room that the screen gives a top-level window.

#include <wx/gdicmn.h>

namespace platform::gui {

// What a desktop draws around a dialog at 96 dpi, a title bar and borders, as far as the window
// manager has not told it (Xvfb runs none).
inline const wxSize kTypicalFrame(2 * 8, 31 + 8);

}  // namespace platform::gui
