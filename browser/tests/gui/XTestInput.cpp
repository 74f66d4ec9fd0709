/*
 * Wraps the XTest extension so a test can move the pointer, press buttons and keys, and type text
 * as a user would. It also reads the screen back into a wxImage. Every single event goes through
 * Flush, which sends it to the server and lets the program handle what follows; only DoubleClick
 * batches its four events before one flush. ScreenImage reads the root window's pixels under the
 * window, and SaveScreenshot writes them out as a PNG.
 */
#include "browser/tests/gui/XTestInput.h"

#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "platform/gui/testing/GuiTest.h"

namespace browser::testing {

namespace {

Display* XDisplay() { return wxGetX11Display(); }

// XFlush only sends the queued requests; it does not wait for the server to handle them, unlike
// XSync.
void Flush() {
  XFlush(XDisplay());
  platform::gui::testing::ProcessEvents();
}

void FakeKey(unsigned long keySym, bool down) {
  XTestFakeKeyEvent(XDisplay(), XKeysymToKeycode(XDisplay(), keySym), down ? True : False, 0);
  Flush();
}

}  // namespace

// Both a display and the extension are needed; without a display the query is never made.
bool XTestInput::Available() const {
  int event = 0, error = 0, major = 0, minor = 0;
  return XDisplay() && XTestQueryExtension(XDisplay(), &event, &error, &major, &minor);
}

void XTestInput::MoveTo(const wxPoint& screen) {
  XTestFakeMotionEvent(XDisplay(), -1, screen.x, screen.y, 0);
  Flush();
}

void XTestInput::Press(unsigned button) {
  XTestFakeButtonEvent(XDisplay(), button, True, 0);
  Flush();
}

void XTestInput::Release(unsigned button) {
  XTestFakeButtonEvent(XDisplay(), button, False, 0);
  Flush();
}

void XTestInput::Click(unsigned button) {
  Press(button);
  Release(button);
}

void XTestInput::DoubleClick(unsigned button) {
  for (int click = 0; click < 2; ++click) {
    // There is no flush between the two clicks, so both arrive together and the program can take
    // them as one double click.
    XTestFakeButtonEvent(XDisplay(), button, True, 0);
    XTestFakeButtonEvent(XDisplay(), button, False, 0);
  }
  Flush();
}

void XTestInput::ClickAt(const wxPoint& screen, unsigned button) {
  MoveTo(screen);
  Click(button);
}

void XTestInput::Drag(unsigned button, const wxPoint& from, const wxPoint& to, unsigned long heldKey) {
  // The key goes down before the pointer moves and comes up after the release, so it covers the
  // whole drag.
  if (heldKey) KeyDown(heldKey);
  MoveTo(from);
  Press(button);
  // The midpoint uses integer halves: a drag from 10,20 to 110,60 passes through 60,40.
  MoveTo(from + (to - from) / 2);
  MoveTo(to);
  Release(button);
  if (heldKey) KeyUp(heldKey);
}

void XTestInput::KeyDown(unsigned long keySym) { FakeKey(keySym, true); }

void XTestInput::KeyUp(unsigned long keySym) { FakeKey(keySym, false); }

void XTestInput::Tap(unsigned long keySym) {
  KeyDown(keySym);
  KeyUp(keySym);
}

void XTestInput::Type(const std::string& text) {
  for (const char c : text) {
    const char name[2] = {c, '\0'};
    KeySym sym = XStringToKeysym(name);
    // XStringToKeysym knows these two characters only by the names "comma" and "space", so they
    // are mapped here.
    if (c == ',') sym = XK_comma;
    if (c == ' ') sym = XK_space;
    // Only capital letters get Shift; their key symbol maps to the same keycode as the small
    // letter.
    const bool shifted = c >= 'A' && c <= 'Z';
    if (shifted) KeyDown(XK_Shift_L);
    Tap(sym);
    if (shifted) KeyUp(XK_Shift_L);
  }
}

wxImage ScreenImage(wxWindow& window) {
  platform::gui::testing::ProcessEvents(200);
  Display* display = XDisplay();
  // Only what lies on the screen: the server refuses to read past its edges.
  const wxRect rect = window.GetScreenRect().Intersect(wxRect(
      0, 0, DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))));
  if (rect.IsEmpty()) return wxImage();
  XImage* shot = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, rect.width, rect.height,
                           AllPlanes, ZPixmap);
  if (!shot) return wxImage();
  wxImage image(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) {
      const unsigned long pixel = XGetPixel(shot, x, y);
      // Red is taken from bits 16 to 23, green from 8 to 15 and blue from 0 to 7: the pixel
      // 0xFF8000 gives 255, 128, 0.
      image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
  }
  XDestroyImage(shot);
  return image;
}

bool SaveScreenshot(wxWindow& window, const std::string& path) {
  const wxImage image = ScreenImage(window);
  // An empty or unreadable screen area gives false and writes no file.
  if (!image.IsOk()) return false;
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  return image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
}

}  // namespace browser::testing
