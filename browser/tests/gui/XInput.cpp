#include "browser/tests/gui/XInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "platform/gui/testing/GuiTest.h"

namespace browser::testing {

namespace {

Display* XDisplay() { return wxGetX11Display(); }

void MovePointer(wxWindow& window, int x, int y) {
  const wxPoint screen = window.ClientToScreen(wxPoint(x, y));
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
  // Without a window manager nobody gives the window under the pointer the keyboard.
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned int buttons = 0;
  XQueryPointer(XDisplay(), DefaultRootWindow(XDisplay()), &root, &child, &rootX, &rootY, &x, &y, &buttons);
  if (child != 0) XSetInputFocus(XDisplay(), child, RevertToParent, CurrentTime);
  XSync(XDisplay(), False);
  platform::gui::testing::ProcessEvents();
  window.SetFocus();
  platform::gui::testing::ProcessEvents();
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
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  bitmap.ConvertToImage().SaveFile(std::string(BROWSER_ARTIFACT_DIR) + "/" + name, wxBITMAP_TYPE_PNG);
}

}  // namespace browser::testing
