#include "platform/gui/testing/WindowScreenshot.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/WindowInput.h"
#include "platform/testing/Screenshot.h"

namespace platform::gui::testing {
namespace {

// Repaints `window` and waits until its paint handler has run, then until the X server has
// drawn what it sent. A window that never paints fails the test: the screen would show what it
// showed before the test's change. What it shows is read all the same, for the test to report.
void Repaint(wxWindow& window) {
  int paints = 0;
  const auto count = [&paints](wxPaintEvent& event) {
    ++paints;
    event.Skip();
  };
  window.Bind(wxEVT_PAINT, count);
  window.Refresh();
  EXPECT_TRUE(WaitFor([&] { return paints > 0; })) << "the window never painted again";
  window.Unbind(wxEVT_PAINT, count);
  ProcessEvents();
}

platform::testing::Picture ScreenPicture(wxWindow& window) {
  Repaint(window);
  const wxRect rect = window.GetScreenRect();
  return platform::testing::ReadScreen(wxGetX11Display(), {rect.x, rect.y, rect.width, rect.height});
}

}  // namespace

wxImage ScreenImage(wxWindow& window) {
  const platform::testing::Picture picture = ScreenPicture(window);
  if (picture.Empty()) return wxImage();
  wxImage image(picture.width, picture.height, false);
  std::copy(picture.rgb.begin(), picture.rgb.end(), image.GetData());
  return image;
}

bool SaveScreenshot(wxWindow& window, const std::string& name) {
  BringToFront(window);
  return platform::testing::SavePng(ScreenPicture(window), platform::testing::ScreenshotPath(name));
}

}  // namespace platform::gui::testing
