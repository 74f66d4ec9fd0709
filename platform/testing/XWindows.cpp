/*
 * Lists the viewable children of the root window with their titles, process ids, geometry and
 * window types, all read from window properties. Tests can then wait for, move, raise, close or
 * focus these windows. Requests that name a window run under an XErrorTrap, so a window that
 * vanishes midway yields empty or zero values instead of ending the process. WaitForWindow polls
 * ShownWindows, and the match builders make predicates over ShownWindow.
 */
#include "platform/testing/XWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>
#include <regex>

#include "platform/testing/WaitUntil.h"
#include "platform/testing/XErrorTrap.h"

namespace platform::testing {
namespace {

// The property `name` of `window` as bytes; nothing when the window does not have it.
std::optional<std::string> Property(Display* display, Window window, const char* name, Atom type) {
  // With only_if_exists set to True, an atom that was never interned comes back as None, and then
  // no window can carry the property.
  const Atom property = XInternAtom(display, name, True);
  if (property == None) return std::nullopt;
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<std::string> value;
  // Up to 4096 32-bit units are asked for. A property whose actual type differs from `type` is
  // treated as missing.
  if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format, &count,
                         &after, &data) == Success &&
      data != nullptr && actualType == type) {
    // Xlib hands back format-32 items as longs, so three items take 3 * sizeof(long) bytes, which
    // is 24 on a 64-bit host.
    const std::size_t bytes = format == 32 ? count * sizeof(long) : format == 16 ? count * 2 : count;
    value.emplace(reinterpret_cast<const char*>(data), bytes);
  }
  if (data != nullptr) XFree(data);
  return value;
}

std::string WindowType(Display* display, Window window) {
  const auto atoms = Property(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
  long atom = 0;
  // Only the first atom of the list is read.
  if (!atoms || atoms->size() < sizeof atom) return {};
  std::memcpy(&atom, atoms->data(), sizeof atom);
  std::string type;
  if (char* name = XGetAtomName(display, static_cast<Atom>(atom))) {
    type = name;
    XFree(name);
  }
  return type;
}

std::string WindowTitle(Display* display, Window window) {
  // The UTF-8 name wins when it is present and non-empty. Otherwise the legacy name comes through
  // XFetchName, and failing that the title is empty.
  if (const auto name = Property(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False));
      name && !name->empty())
    return *name;
  char* legacy = nullptr;
  std::string title;
  if (XFetchName(display, window, &legacy) && legacy != nullptr) {
    title = legacy;
    XFree(legacy);
  }
  return title;
}

}  // namespace

pid_t WindowPid(Display* display, unsigned long window) {
  const XErrorTrap trap(display);
  const auto bytes = Property(display, window, "_NET_WM_PID", XA_CARDINAL);
  long pid = 0;
  // Only a property of exactly one long is taken; any other size leaves 0.
  if (bytes && bytes->size() == sizeof pid) std::memcpy(&pid, bytes->data(), sizeof pid);
  return static_cast<pid_t>(pid);
}

WindowMatch TitledExactly(const std::string& title, std::optional<pid_t> pid) {
  return [title, pid](const ShownWindow& window) {
    return window.title == title && (!pid || window.pid == *pid);
  };
}

WindowMatch TitleMatching(const std::string& pattern) {
  // The expression is compiled once, when the match is built, so a bad pattern throws
  // std::regex_error there. regex_search finds the pattern anywhere in the title unless the
  // pattern is anchored.
  return [expression = std::regex(pattern)](const ShownWindow& window) {
    return std::regex_search(window.title, expression);
  };
}

std::vector<ShownWindow> ShownWindows(Display* display, const WindowMatch& match) {
  std::vector<ShownWindow> shown;
  if (display == nullptr) return shown;
  const XErrorTrap trap(display);
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  // XQueryTree lists the children from bottom to top of the stacking order, and ShownWindows keeps
  // that order.
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return shown;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes{};
    // IsViewable drops windows that are unmapped and those that sit under an unmapped ancestor.
    if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
      continue;
    ShownWindow window{children[i],
                       WindowTitle(display, children[i]),
                       WindowPid(display, children[i]),
                       {attributes.x, attributes.y, attributes.width, attributes.height},
                       WindowType(display, children[i])};
    // An empty match takes every window.
    if (!match || match(window)) shown.push_back(std::move(window));
  }
  if (children != nullptr) XFree(children);
  return shown;
}

std::optional<ShownWindow> WaitForWindow(Display* display, const WindowMatch& match, int timeoutMs) {
  std::optional<ShownWindow> found;
  WaitUntil(
      [&] {
        const std::vector<ShownWindow> windows = ShownWindows(display, match);
        // The last window that matches is the topmost one, so it is kept. If the wait ends without
        // one, nothing is returned.
        if (!windows.empty()) found = windows.back();
        return found.has_value();
      },
      timeoutMs);
  return found;
}

void MoveWindow(Display* display, unsigned long window, int x, int y) {
  const XErrorTrap trap(display);
  // The trap's destructor syncs, so the server has processed the move by the time this returns.
  XMoveWindow(display, window, x, y);
}

void RaiseWindow(Display* display, unsigned long window) {
  const XErrorTrap trap(display);
  XRaiseWindow(display, window);
}

void RequestClose(Display* display, unsigned long window) {
  const XErrorTrap trap(display);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With propagation off and no event mask, the message goes to the client that created the
  // window.
  XSendEvent(display, window, False, NoEventMask, &event);
}

bool GiveFocus(Display* display, unsigned long window, int timeoutMs) {
  {
    // The braces end the trap before polling starts. Its sync makes sure the request has reached
    // the server, and the previous error handler is back in place for XGetInputFocus.
    const XErrorTrap trap(display);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
  }
  return WaitUntil(
      [&] {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        return focus == window;
      },
      timeoutMs);
}

}  // namespace platform::testing
