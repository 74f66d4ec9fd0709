#pragma once
// Real X input for GUI tests (the XTest extension: the server takes the events
// as if a person moved the mouse or pressed keys) and screenshots read back
// from the X server. Keys are X key symbols (XK_Return ... of X11/keysym.h).

#include <wx/gdicmn.h>

#include <X11/keysym.h>

#include <string>

class wxImage;
class wxWindow;

namespace browser::testing {

class XTestInput {
 public:
  // False when the X server lacks the XTest extension.
  bool Available() const;

  // Each call reaches the server at once and the program handles what follows from it.
  void MoveTo(const wxPoint& screen);
  // Button 1 left, 2 middle, 3 right, 4 and 5 the wheel up and down.
  void Press(unsigned button);
  void Release(unsigned button);
  void Click(unsigned button);
  // Two clicks as one double click: the program sees none of it before the second release.
  void DoubleClick(unsigned button);
  void ClickAt(const wxPoint& screen, unsigned button = 1);
  // Drags with `button` held from `from` to `to` in two equal steps, the key `heldKey` (none
  // when 0) held down throughout.
  void Drag(unsigned button, const wxPoint& from, const wxPoint& to, unsigned long heldKey = 0);
  void KeyDown(unsigned long keySym);
  void KeyUp(unsigned long keySym);
  void Tap(unsigned long keySym);
  // Types plain ASCII letters, digits and punctuation into the focused window.
  void Type(const std::string& text);
};

// What the screen shows of the window (of its part on the screen).
wxImage ScreenImage(wxWindow& window);

// The window as it is on screen, saved as a PNG at `path`.
bool SaveScreenshot(wxWindow& window, const std::string& path);

}  // namespace browser::testing
