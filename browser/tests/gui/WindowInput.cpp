/*
 * Sends real X input to a wx window of this process after raising its top-level window.
 * TopLevelXWindow finds that window among the root's children by place, size, viewable state and
 * _NET_WM_PID. Raise lifts it and syncs with the server. ClickAt, PressKey and SaveScreenshotAs
 * each raise first and then hand the work to XTestInput or SaveScreenshot. Pending events are
 * processed after each step, so the program has reacted before the next one.
 */
#include "browser/tests/gui/WindowInput.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "browser/tests/gui/XTestInput.h"
#include "platform/gui/testing/GuiTest.h"

namespace browser::testing {

namespace {

Display* XDisplay() { return wxGetX11Display(); }

unsigned long WindowPid(Display* display, Window window) {
  // With only_if_exists set, the atom is None when no client has created it yet, and the pid then
  // stays 0.
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  unsigned long pid = 0;
  if (pidAtom != None &&
      XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr) {
    if (count == 1 && format == 32) pid = *reinterpret_cast<unsigned long*>(data);
    XFree(data);
  }
  return pid;
}

// The X window of `window`'s top-level window: the shown window of this process at its place
// and size.
Window TopLevelXWindow(wxWindow& window) {
  const wxRect rect = wxGetTopLevelParent(&window)->GetScreenRect();
  Display* display = XDisplay();
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  // XQueryTree lists the children bottom to top, so walking back from the end stops at the highest
  // matching window.
  for (unsigned int i = count; i-- > 0 && found == 0;) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
        attributes.x == rect.x && attributes.y == rect.y && attributes.width == rect.width &&
        attributes.height == rect.height &&
        WindowPid(display, children[i]) == static_cast<unsigned long>(getpid()))
      found = children[i];
  }
  if (children) XFree(children);
  return found;
}

// Puts `window`'s top-level window above every other and returns it.
Window Raise(wxWindow& window) {
  const Window top = TopLevelXWindow(window);
  if (top != 0) XRaiseWindow(XDisplay(), top);
  // The sync makes the server apply the raise before the input that follows is sent.
  XSync(XDisplay(), False);
  return top;
}

}  // namespace

void BringToFront(wxWindow& window) { Raise(window); }

bool IsOnScreen(wxWindow& window) { return TopLevelXWindow(window) != 0; }

void ClickAt(wxWindow& window, int x, int y) {
  Raise(window);
  XTestInput().ClickAt(window.ClientToScreen(wxPoint(x, y)));
  platform::gui::testing::ProcessEvents();
}

void Click(wxWindow& window) {
  const wxSize size = window.GetClientSize();
  // Integer halves: a client area of 201 by 100 is clicked at 100, 50.
  ClickAt(window, size.x / 2, size.y / 2);
}

void PressKey(wxWindow& window, unsigned long keySym) {
  // Without a window manager nobody gives the window the keyboard.
  if (const Window top = Raise(window)) XSetInputFocus(XDisplay(), top, RevertToParent, CurrentTime);
  platform::gui::testing::ProcessEvents();
  // The X focus only reaches the top-level window; SetFocus then moves it to the wx child itself.
  window.SetFocus();
  platform::gui::testing::ProcessEvents();
  XTestInput().Tap(keySym);
  platform::gui::testing::ProcessEvents();
}

void SaveScreenshotAs(wxWindow& window, const std::string& name) {
  Raise(window);
  // The result of SaveScreenshot is not checked here, so a failed save passes silently.
  browser::testing::SaveScreenshot(window, std::string(BROWSER_ARTIFACT_DIR) + "/" + name);
}

}  // namespace browser::testing
