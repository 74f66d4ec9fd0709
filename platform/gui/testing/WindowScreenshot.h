#pragma once
// What the screen shows of a window of this test process, and screenshots of it in the build
// folder for people to look at.

#include <string>

class wxImage;
class wxWindow;

namespace platform::gui::testing {

// What the screen shows of `window` (of its part on the screen) once the window has painted
// again: whatever the test changed before is in the picture.
wxImage ScreenImage(wxWindow& window);

// Raises `window`'s top-level window and saves what the screen shows of `window` as the PNG
// file `name` ("options-form.png") in the build folder.
bool SaveScreenshot(wxWindow& window, const std::string& name);

}  // namespace platform::gui::testing
