/*
 * Sends fake pointer and key events through XTest. Each public call ends in Sent, which either
 * hands control to the caller's step or waits until the server has taken the events.
 */
#include "platform/testing/XInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <utility>

namespace platform::testing {

XInput::XInput(Display* display, std::function<void()> afterEach)
    : display(display), afterEach(std::move(afterEach)) {}

bool XInput::Available() const {
  int event = 0, error = 0, major = 0, minor = 0;
  return display != nullptr && XTestQueryExtension(display, &event, &error, &major, &minor);
}

void XInput::Sent() {
  if (afterEach) {
    // Flushing only pushes the requests out without waiting; afterEach is where their effect is
    // waited for.
    XFlush(display);
    afterEach();
  } else {
    // This waits for a round trip, so the server has processed the events on return.
    XSync(display, False);
  }
}

void XInput::MoveTo(int x, int y) {
  // Screen -1 moves the pointer on whichever screen it is already on.
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  Sent();
}

void XInput::Press(unsigned button) {
  XTestFakeButtonEvent(display, button, True, CurrentTime);
  Sent();
}

void XInput::Release(unsigned button) {
  XTestFakeButtonEvent(display, button, False, CurrentTime);
  Sent();
}

void XInput::Click(unsigned button) {
  Press(button);
  Release(button);
}

void XInput::DoubleClick(unsigned button) {
  for (int click = 0; click < 2; ++click) {
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    // All four events go out before a single Sent, so afterEach does not run between the two
    // clicks.
    XTestFakeButtonEvent(display, button, False, CurrentTime);
  }
  Sent();
}

void XInput::ClickAt(int x, int y, unsigned button) {
  MoveTo(x, y);
  Click(button);
}

void XInput::Drag(unsigned button, int fromX, int fromY, int toX, int toY, unsigned long heldKey) {
  if (heldKey) KeyDown(heldKey);
  MoveTo(fromX, fromY);
  Press(button);
  // The midpoint uses integer halves, so dragging from x 10 to x 15 stops the pointer at 12 on the
  // way.
  MoveTo(fromX + (toX - fromX) / 2, fromY + (toY - fromY) / 2);
  MoveTo(toX, toY);
  Release(button);
  if (heldKey) KeyUp(heldKey);
}

void XInput::KeyDown(unsigned long keySym) {
  XTestFakeKeyEvent(display, XKeysymToKeycode(display, keySym), True, CurrentTime);
  Sent();
}

void XInput::KeyUp(unsigned long keySym) {
  XTestFakeKeyEvent(display, XKeysymToKeycode(display, keySym), False, CurrentTime);
  Sent();
}

void XInput::Tap(unsigned long keySym) {
  KeyDown(keySym);
  KeyUp(keySym);
}

}  // namespace platform::testing
