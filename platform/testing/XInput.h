#pragma once
// Real X input for tests (the XTest extension: the server takes the events as if a person moved
// the mouse or pressed keys). Keys are X key symbols (XK_Return ... of X11/keysym.h).

#include <X11/keysym.h>

#include <functional>

struct _XDisplay;

namespace platform::testing {

class XInput {
 public:
  // Sends to `display`. `afterEach` runs once the events of each call are sent: a GUI test
  // lets its program handle them there. Without it each call only waits until the server has
  // taken its events (the send-only form, for input that another loop is to take).
  explicit XInput(_XDisplay* display, std::function<void()> afterEach = {});

  // False when there is no display or its server lacks the XTest extension.
  bool Available() const;

  void MoveTo(int x, int y);
  // Button 1 left, 2 middle, 3 right, 4 and 5 the wheel up and down.
  void Press(unsigned button);
  void Release(unsigned button);
  void Click(unsigned button = 1);
  // Two clicks as one double click: the program sees none of it before the second release.
  void DoubleClick(unsigned button = 1);
  void ClickAt(int x, int y, unsigned button = 1);
  // Drags with `button` held from `fromX`, `fromY` to `toX`, `toY` in two equal steps, the key
  // `heldKey` (none when 0) held down throughout.
  void Drag(unsigned button, int fromX, int fromY, int toX, int toY, unsigned long heldKey = 0);
  void KeyDown(unsigned long keySym);
  void KeyUp(unsigned long keySym);
  void Tap(unsigned long keySym);

 private:
  void Sent();

  _XDisplay* display;
  std::function<void()> afterEach;
};

}  // namespace platform::testing
