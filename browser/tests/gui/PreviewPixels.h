#pragma once
// What the screen shows of a tool preview over its black-to-blue background.

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/window.h>

#include <algorithm>

#include "platform/gui/testing/WindowScreenshot.h"

namespace browser::testing {

// The bounding box (window pixels) of what is drawn in the preview `window`: the pixels with a
// bright red or green; empty when there are none.
inline wxRect BrightPixels(wxWindow& window) {
  const wxImage image = platform::gui::testing::ScreenImage(window);
  int left = image.GetWidth(), right = -1, top = image.GetHeight(), bottom = -1;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      if (std::max(image.GetRed(x, y), image.GetGreen(x, y)) <= 40) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

}  // namespace browser::testing
