#pragma once
// A rectangle of the screen, in pixels from its top left corner.

namespace platform::testing {

struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const ScreenRect&) const = default;
};

}  // namespace platform::testing
