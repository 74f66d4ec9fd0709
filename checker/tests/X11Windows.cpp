/*
 * Finds, waits for, moves and closes the top-level windows of other processes on the X display. A
 * window is matched by its _NET_WM_PID property and its title. Every query starts by syncing with
 * the server, and an error handler keeps requests about vanished windows from ending the process.
 */
#include "checker/tests/X11Windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

std::optional<pid_t> WindowPid(Display* display, Window window) {
  // With only_if_exists set, None means no client has created the atom, so no window can carry a
  // process id.
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) {
    return std::nullopt;
  }
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::optional<pid_t> pid;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && count == 1 && format == 32) {
    // Xlib returns format-32 properties as an array of long, so the value is read as unsigned
    // long.
    pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data != nullptr) {
    XFree(data);
  }
  return pid;
}

// The title as the window manager shows it: the UTF-8 name, which a program sets whatever its
// locale, else the legacy name.
std::string WindowTitle(Display* display, Window window) {
  std::string title;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  // The length counts 32-bit units, so up to 16384 bytes of title are fetched.
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 4096, False,
                         XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && format == 8) {
    title.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  if (!title.empty()) return title;
  char* name = nullptr;
  // Falls back to WM_NAME through XFetchName, which also needs XFree.
  if (XFetchName(display, window, &name) && name != nullptr) {
    title = name;
    XFree(name);
  }
  return title;
}

std::vector<Window> TopLevelWindows(Display* display) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<Window> windows;
  // Only the root's direct children are listed.
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    windows.assign(children, children + count);
    XFree(children);
  }
  return windows;
}

// Windows of other programs come and go while they are looked at: a request about one that
// has just gone fails harmlessly instead of ending the test (the default handler exits).
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

// The error handler is installed for the whole process, even when the display did not open.
X11Display::X11Display() : display(XOpenDisplay(nullptr)) { XSetErrorHandler(IgnoreError); }

X11Display::~X11Display() {
  if (display != nullptr) {
    XCloseDisplay(display);
  }
}

std::vector<unsigned long> X11Display::ShownWindows(pid_t pid, const std::string& title) {
  std::vector<unsigned long> found;
  if (display == nullptr) {
    return found;
  }
  // XSync makes the server handle pending requests before the tree is read.
  XSync(display, False);
  for (const Window window : TopLevelWindows(display)) {
    XWindowAttributes attributes{};
    // IsViewable requires the window and all its ancestors to be mapped.
    if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
        WindowPid(display, window) == pid && WindowTitle(display, window) == title) {
      found.push_back(window);
    }
  }
  return found;
}

int X11Display::CountWindows(pid_t pid, const std::string& title) {
  return static_cast<int>(ShownWindows(pid, title).size());
}

std::optional<unsigned long> X11Display::WaitForWindow(pid_t pid, const std::string& title, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // Polls every 20 ms and stops at once when no display is open.
  while (display != nullptr && std::chrono::steady_clock::now() < deadline) {
    if (const std::vector<unsigned long> windows = ShownWindows(pid, title); !windows.empty()) {
      return windows.front();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return std::nullopt;
}

std::optional<std::pair<int, int>> X11Display::Position(unsigned long window) {
  int x = 0;
  int y = 0;
  Window child = 0;
  if (display == nullptr ||
      !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child)) {
    return std::nullopt;
  }
  return std::pair{x, y};
}

void X11Display::Move(unsigned long window, int x, int y) {
  XMoveWindow(display, window, x, y);
  // Syncing ensures the move has reached the server before the caller checks the position.
  XSync(display, False);
}

void X11Display::RequestClose(unsigned long window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  // Sent the way a window manager asks a client to close, so the program handles it as a click on
  // the close box.
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
}
