#pragma once
// Real X input in a GUI test (see platform/testing/XInput.h): after each call the test process
// has handled what follows from it. Points are screen pixels.

#include <wx/gdicmn.h>

#include "platform/testing/XInput.h"

namespace platform::gui::testing {

class XTestInput : public platform::testing::XInput {
 public:
  XTestInput();

  using XInput::ClickAt;
  using XInput::Drag;
  using XInput::MoveTo;
  void MoveTo(const wxPoint& screen) { MoveTo(screen.x, screen.y); }
  void ClickAt(const wxPoint& screen, unsigned button = 1) { ClickAt(screen.x, screen.y, button); }
  void Drag(unsigned button, const wxPoint& from, const wxPoint& to, unsigned long heldKey = 0) {
    Drag(button, from.x, from.y, to.x, to.y, heldKey);
  }
};

// The send-only form on the test process's display: each call returns once the server has
// taken its events, which the next pass of whichever event loop runs then delivers.
platform::testing::XInput SendOnlyInput();

}  // namespace platform::gui::testing
