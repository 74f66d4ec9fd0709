/*
 * Reads the X server's top-level windows (the root window's children) with their map state,
 * geometry, first window-type atom name and title, and turns such lists into one text line per
 * window and back, so one process can record them and a test can read them later. TopLevelWindows
 * queries the tree once and calls the two property helpers for each child. WriteWindowLines and
 * ReadWindowLines are inverse formats in which the name comes last because it may hold blanks.
 * ShownOfType and IsShown only filter a list already built or read.
 */
#include "browser/tests/gui/XWindowList.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sstream>

namespace browser::testing {
namespace {

// The first atom of _NET_WM_WINDOW_TYPE by name, or "-".
std::string WindowType(Display* display, Window window) {
  // With only_if_exists False the atom is created when missing, so the property request below
  // always names a real atom.
  const Atom property = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string name = "-";
  // Asks for at most one 32-bit item of type ATOM; the count and format checks below reject any
  // other answer.
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_ATOM, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr) {
    if (count == 1 && format == 32) {
      // Xlib hands format-32 data back as an array of long, so the first item reads as one Atom.
      if (char* atomName = XGetAtomName(display, *reinterpret_cast<Atom*>(data))) {
        name = atomName;
        XFree(atomName);
      }
    }
    // The property data is freed whether or not it held a usable atom.
    XFree(data);
  }
  return name;
}

// _NET_WM_NAME, else WM_NAME; empty when the window has neither.
std::string WindowName(Display* display, Window window) {
  const Atom property = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string name;
  // A length of 1024 in 32-bit units caps the title at 4096 bytes. If the property has another
  // type, no items come back, the name stays empty and WM_NAME is tried.
  if (XGetWindowProperty(display, window, property, 0, 1024, False, utf8, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr) {
    name.assign(reinterpret_cast<const char*>(data), count);
    XFree(data);
  }
  char* plain = nullptr;
  // The fallback also runs when _NET_WM_NAME exists but is empty.
  if (name.empty() && XFetchName(display, window, &plain) && plain) {
    name = plain;
    XFree(plain);
  }
  return name;
}

}  // namespace

std::vector<XTopWindow> TopLevelWindows(Display* display) {
  std::vector<XTopWindow> windows;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  // A null display or a failed tree query gives an empty list; the children keep the server's
  // bottom-to-top order.
  if (!display || !XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    return windows;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    // A child whose attributes call returns zero is left out.
    if (!XGetWindowAttributes(display, children[i], &attributes)) continue;
    // Only IsViewable counts as shown: a mapped window under an unmapped parent (IsUnviewable)
    // does not.
    windows.push_back({children[i], attributes.map_state == IsViewable, attributes.x, attributes.y,
                       attributes.width, attributes.height, WindowType(display, children[i]),
                       WindowName(display, children[i])});
  }
  // children can be null when the root has no children.
  if (children) XFree(children);
  return windows;
}

void WriteWindowLines(std::ostream& out, const std::vector<XTopWindow>& windows) {
  for (const XTopWindow& window : windows)
    out << window.id << ' ' << (window.viewable ? 1 : 0) << ' ' << window.x << ' ' << window.y << ' '
        << window.width << ' ' << window.height << ' ' << window.type << ' ' << window.name << '\n';
}

std::vector<XTopWindow> ReadWindowLines(std::istream& in) {
  std::vector<XTopWindow> windows;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    XTopWindow window;
    int viewable = 0;
    // A line whose first seven fields do not parse is skipped, not reported.
    if (!(fields >> window.id >> viewable >> window.x >> window.y >> window.width >> window.height >>
          window.type))
      continue;
    window.viewable = viewable != 0;
    // Only the single separating blank is dropped, so any further leading blanks stay in the name;
    // a line ending after the type leaves the name empty.
    fields.get();  // the blank before the name
    std::getline(fields, window.name);
    windows.push_back(window);
  }
  return windows;
}

// Keeps the list's order, so bottom-to-top order survives.
std::vector<XTopWindow> ShownOfType(const std::vector<XTopWindow>& windows, const std::string& type) {
  std::vector<XTopWindow> shown;
  for (const XTopWindow& window : windows)
    if (window.viewable && window.type == type) shown.push_back(window);
  return shown;
}

// The first entry with the id decides; an id not in the list counts as not shown.
bool IsShown(const std::vector<XTopWindow>& windows, unsigned long id) {
  for (const XTopWindow& window : windows)
    if (window.id == id) return window.viewable;
  return false;
}

}  // namespace browser::testing
