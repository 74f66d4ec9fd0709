/*
 * Finds the X window of a wx top-level window by matching its screen rectangle and this process's
 * id among the shown windows, and raises it. Only then does it send real pointer or key input
 * through XTestInput, which processes this process's events after each call.
 */
#include "platform/gui/testing/WindowInput.h"

#include <unistd.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <optional>

#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/XTestInput.h"
#include "platform/testing/XWindows.h"

namespace platform::gui::testing {
namespace {

// The X window of `window`'s top-level window: the topmost shown window of this process at its
// place and size.
std::optional<unsigned long> TopLevelXWindow(wxWindow& window) {
  const wxRect rect = wxGetTopLevelParent(&window)->GetScreenRect();
  const platform::testing::ScreenRect place{rect.x, rect.y, rect.width, rect.height};
  const auto shown = platform::testing::ShownWindows(
      wxGetX11Display(),
      [&](const platform::testing::ShownWindow& w) { return w.rect == place && w.pid == getpid(); });
  // With no shown window of this process at exactly that place and size, nothing is returned;
  // callers then send their input without raising the window.
  if (shown.empty()) return std::nullopt;
  return shown.back().id;
}

// Puts `window`'s top-level window above every other and returns it.
std::optional<unsigned long> Raise(wxWindow& window) {
  const auto top = TopLevelXWindow(window);
  if (top) platform::testing::RaiseWindow(wxGetX11Display(), *top);
  return top;
}

}  // namespace

void BringToFront(wxWindow& window) { Raise(window); }

bool IsOnScreen(wxWindow& window) { return TopLevelXWindow(window).has_value(); }

void ClickAt(wxWindow& window, int x, int y) {
  Raise(window);
  XTestInput().ClickAt(window.ClientToScreen(wxPoint(x, y)));
}

void Click(wxWindow& window) {
  const wxSize size = window.GetClientSize();
  // A client area of 100 × 40 is clicked at 50, 20.
  ClickAt(window, size.x / 2, size.y / 2);
}

void TypeKey(wxWindow& window, unsigned long keySym) {
  // The order matters. X focus goes to the top-level window, and events are processed so that it
  // arrives. Then wx focus goes to the control, and events are processed again, so that the key
  // reaches the control.
  if (const auto top = Raise(window)) platform::testing::GiveFocus(wxGetX11Display(), *top);
  ProcessEvents();
  window.SetFocus();
  ProcessEvents();
  XTestInput().Tap(keySym);
}

}  // namespace platform::gui::testing
