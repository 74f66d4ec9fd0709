/*
 * Opens the display named by DISPLAY for the object's lifetime. A failed open leaves the pointer
 * null, which the destructor and both checks test.
 */
#include "platform/testing/XConnection.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace platform::testing {

XConnection::XConnection() : display(XOpenDisplay(nullptr)) {}

XConnection::~XConnection() {
  if (display != nullptr) XCloseDisplay(display);
}

bool XConnection::CanTakeInput() const {
  int event = 0, error = 0, major = 0, minor = 0;
  return display != nullptr && XTestQueryExtension(display, &event, &error, &major, &minor);
}

}  // namespace platform::testing
