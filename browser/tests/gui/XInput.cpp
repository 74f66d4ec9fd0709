/*
 * Drives a window of this process with XTest pointer and key events and saves screenshots of it.
 * All input first goes through MovePointer or Raise. These find the window's top-level X window by
 * place, size, viewable state and _NET_WM_PID, and raise it. Each fake event is followed by XSync,
 * so the server has handled it, and by ProcessEvents, so the program has reacted. PressKey also
 * gives that window the X input focus and the wx focus before the key goes out.
 */
#include "browser/tests/gui/XInput.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "platform/gui/testing/GuiTest.h"

namespace browser::testing {

namespace {

Display* XDisplay() { return wxGetX11Display(); }

unsigned long WindowPid(Display* display, Window window) {
  // The pid is 0 when the atom or the property is missing, or when the property is not a single
  // 32-bit value.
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

// The X window of `window`'s top-level window: one of this process's shown windows at its
// place and size. Other test programs may show theirs at the same place.
Window TopLevelXWindow(wxWindow& window) {
  const wxRect rect = wxGetTopLevelParent(&window)->GetScreenRect();
  Display* display = XDisplay();
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  // The children come bottom to top, so the loop starts at the end and stops at the first match,
  // which is the highest one.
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

// Puts `window`'s top-level window above every other, so the pointer reaches it.
Window Raise(wxWindow& window) {
  const Window top = TopLevelXWindow(window);
  // When no window matches, nothing is raised and 0 is returned; the callers still send their
  // input.
  if (top != 0) XRaiseWindow(XDisplay(), top);
  return top;
}

void MovePointer(wxWindow& window, int x, int y) {
  Raise(window);
  const wxPoint screen = window.ClientToScreen(wxPoint(x, y));
  // Screen -1 lets XTest use the screen the pointer is on; CurrentTime here is the delay, so the
  // event goes out without one.
  XTestFakeMotionEvent(XDisplay(), -1, screen.x, screen.y, CurrentTime);
  XSync(XDisplay(), False);
  platform::gui::testing::ProcessEvents();
}

}  // namespace

void ClickAt(wxWindow& window, int x, int y) {
  MovePointer(window, x, y);
  XTestFakeButtonEvent(XDisplay(), 1, True, CurrentTime);
  XTestFakeButtonEvent(XDisplay(), 1, False, CurrentTime);
  XSync(XDisplay(), False);
  platform::gui::testing::ProcessEvents();
}

void Click(wxWindow& window) {
  const wxSize size = window.GetClientSize();
  ClickAt(window, size.x / 2, size.y / 2);
}

void PressKey(wxWindow& window, const std::string& keysym) {
  const wxSize size = window.GetClientSize();
  MovePointer(window, size.x / 2, size.y / 2);
  // Without a window manager nobody gives the window the keyboard.
  if (const Window top = Raise(window)) XSetInputFocus(XDisplay(), top, RevertToParent, CurrentTime);
  XSync(XDisplay(), False);
  platform::gui::testing::ProcessEvents();
  window.SetFocus();
  platform::gui::testing::ProcessEvents();
  // The name becomes a key symbol and then the keycode of the current keyboard map; "Escape", for
  // example, becomes XK_Escape first.
  const KeyCode code = XKeysymToKeycode(XDisplay(), XStringToKeysym(keysym.c_str()));
  XTestFakeKeyEvent(XDisplay(), code, True, CurrentTime);
  XTestFakeKeyEvent(XDisplay(), code, False, CurrentTime);
  XSync(XDisplay(), False);
  platform::gui::testing::ProcessEvents();
}

void SaveScreenshot(wxWindow& window, const std::string& name) {
  platform::gui::testing::ProcessEvents(100);
  const wxRect rect = window.GetScreenRect();
  wxBitmap bitmap(rect.GetSize());
  {
    wxScreenDC screen;
    wxMemoryDC memory(bitmap);
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
  }
  // The PNG handler is registered only on first use, so repeated screenshots do not add it twice.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  bitmap.ConvertToImage().SaveFile(std::string(BROWSER_ARTIFACT_DIR) + "/" + name, wxBITMAP_TYPE_PNG);
}

}  // namespace browser::testing
