#pragma once
// What the X screen shows, read back from the server as RGB pixels.

#include <functional>
#include <optional>
#include <vector>

#include "platform/testing/ScreenRect.h"

struct _XDisplay;

namespace platform::testing {

// Pixels row by row from the top, three bytes (red, green, blue) each.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;

  bool Empty() const { return rgb.empty(); }
  bool operator==(const Picture&) const = default;
};

ScreenRect WholeScreen(_XDisplay* display);

// The part of `rect` that lies on the screen (the server reads nothing past its edges); an
// empty picture when none does or the server refuses.
Picture ReadScreen(_XDisplay* display, const ScreenRect& rect);

// True when `picture` holds more than a plain background: more than `minimumPixels` pixels
// differ from its most common colour.
bool HasContent(const Picture& picture, int minimumPixels = 20);

// Reads `rect` until a picture that `accept` takes stays the same for a few reads in a row,
// for up to `timeoutMs`; that picture, or nothing when none came.
std::optional<Picture> WaitForSteadyPicture(_XDisplay* display, const ScreenRect& rect,
                                            const std::function<bool(const Picture&)>& accept, int timeoutMs);

}  // namespace platform::testing
