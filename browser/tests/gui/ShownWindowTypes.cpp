/*
 * Lists the viewable top-level windows of an X display with the name of the first window-type atom
 * each one carries, and turns such lists into text lines and back. ShownWindowTypes takes its
 * windows from platform::testing::ShownWindows and asks WindowType for each of them.
 * WriteWindowLines and ReadWindowLines share one line format: id, blank, type, blank, title. A
 * list written by one is read back by the other.
 */
#include "browser/tests/gui/ShownWindowTypes.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <sstream>

#include "platform/testing/XErrorTrap.h"
#include "platform/testing/XWindows.h"

namespace browser::testing {
namespace {

// Reads at most one 32-bit item of the property, so only the first listed type is named; a missing
// property, an empty one, another format or a failed read all leave "-".
std::string WindowType(Display* display, Window window) {
  const Atom property = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string name = "-";
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_ATOM, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr) {
    if (count == 1 && format == 32) {
      if (char* atomName = XGetAtomName(display, *reinterpret_cast<Atom*>(data))) {
        name = atomName;
        XFree(atomName);
      }
    }
    XFree(data);
  }
  return name;
}

}  // namespace

std::vector<TypedWindow> ShownWindowTypes(Display* display) {
  std::vector<TypedWindow> windows;
  const platform::testing::XErrorTrap trap(display);  // a window may go while it is looked at
  for (const platform::testing::ShownWindow& shown : platform::testing::ShownWindows(display))
    windows.push_back({shown.id, WindowType(display, shown.id), shown.title});
  return windows;
}

bool AnyOfType(const std::vector<TypedWindow>& windows, const std::string& type) {
  return std::ranges::any_of(windows, [&](const TypedWindow& window) { return window.type == type; });
}

void WriteWindowLines(std::ostream& out, const std::vector<TypedWindow>& windows) {
  for (const TypedWindow& window : windows)
    out << window.id << ' ' << window.type << ' ' << window.title << '\n';
}

std::vector<TypedWindow> ReadWindowLines(std::istream& in) {
  std::vector<TypedWindow> windows;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    TypedWindow window;
    // Lines without a readable id and type are skipped. The type is a single word, so the line "12
    // - Save as" gives id 12, type "-" and title "Save as".
    if (!(fields >> window.id >> window.type)) continue;
    fields.get();  // the blank before the title
    std::getline(fields, window.title);
    windows.push_back(window);
  }
  return windows;
}

}  // namespace browser::testing
