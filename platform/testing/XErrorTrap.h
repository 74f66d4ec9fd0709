#pragma once
// Inside the X helpers only: while an XErrorTrap lives, an X error on its display is ignored
// instead of ending the process. Windows of other programs come and go while they are looked
// at, and a request about one that has just gone fails harmlessly.

#include <X11/Xlib.h>

namespace platform::testing {

class XErrorTrap {
 public:
  explicit XErrorTrap(Display* display) : display(display) {
    // Errors of the requests sent before belong to whoever sent them.
    XSync(display, False);
    previous = XSetErrorHandler(Ignore);
  }
  ~XErrorTrap() {
    XSync(display, False);
    XSetErrorHandler(previous);
  }
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

 private:
  static int Ignore(Display*, XErrorEvent*) { return 0; }

  Display* display;
  XErrorHandler previous = nullptr;
};

}  // namespace platform::testing
