#pragma once
// Real X input for GUI tests (the XTest extension: the server takes the events
// as if a person moved the mouse or pressed keys) and screenshots read back
// from the X server.

#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <string>

#include "platform/gui/testing/GuiTest.h"

namespace browser::testing {

class XTestInput {
 public:
  XTestInput() : display(wxGetX11Display()) {}

  bool Available() const {
    int event = 0, error = 0, major = 0, minor = 0;
    return display && XTestQueryExtension(display, &event, &error, &major, &minor);
  }

  // Moves the pointer to a screen position (pixels).
  void MoveTo(const wxPoint& screen) { Send([&] { XTestFakeMotionEvent(display, -1, screen.x, screen.y, 0); }); }
  // Button 1 left, 2 middle, 3 right, 4 and 5 the wheel up and down.
  void Press(unsigned button) { Send([&] { XTestFakeButtonEvent(display, button, True, 0); }); }
  void Release(unsigned button) { Send([&] { XTestFakeButtonEvent(display, button, False, 0); }); }
  void Click(unsigned button) {
    Press(button);
    Release(button);
  }
  void ClickAt(const wxPoint& screen, unsigned button = 1) {
    MoveTo(screen);
    Click(button);
  }
  void KeyDown(KeySym key) { Send([&] { XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, 0); }); }
  void KeyUp(KeySym key) { Send([&] { XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), False, 0); }); }
  void Tap(KeySym key) {
    KeyDown(key);
    KeyUp(key);
  }

 private:
  template <class Fake>
  void Send(Fake fake) {
    fake();
    XFlush(display);
    platform::gui::testing::ProcessEvents();
  }

  Display* display;
};

// The window as it is on screen, saved as a PNG at `path`.
inline bool SaveScreenshot(wxWindow& window, const std::string& path) {
  platform::gui::testing::ProcessEvents(200);
  Display* display = wxGetX11Display();
  const wxRect rect = window.GetScreenRect();
  XImage* shot = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, rect.width, rect.height,
                           AllPlanes, ZPixmap);
  if (!shot) return false;
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage image(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) {
      const unsigned long pixel = XGetPixel(shot, x, y);
      image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
  }
  XDestroyImage(shot);
  return image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
}

}  // namespace browser::testing
