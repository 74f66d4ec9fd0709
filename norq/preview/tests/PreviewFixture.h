#pragma once
// A preview control of 200 x 600 pixels in a shown frame, with its record, its paint count and
// its frame read back from the GL back buffer (Mesa's software swap copies the back buffer to
// the window and leaves it holding the last frame).

#include "norq/model/Tool.h"
#include "norq/preview/GlContext.h"
#include "norq/preview/VxToolPreviewCtrl.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/testing/ExampleTools.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <vector>

namespace norqs::testing {

// Exposes the control's record and counts the paints that reach it.
class PreviewProbe : public VxToolPreviewCtrl {
 public:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 600;

  PreviewProbe(wxWindow* parent, const wxPoint& position)
      : VxToolPreviewCtrl(parent, wxID_ANY, position, wxSize(kWidth, kHeight)) {
    Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
      ++paints;
      event.Skip();
    });
  }
  glContext& Record() { return glContextTable.At(contextIndex); }
  int paints = 0;
};

using Rgb = std::array<int, 3>;

// One frame's pixels, row 0 at the bottom as GL reads them.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  Rgb At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

inline Frame ReadFrame(PreviewProbe& preview) {
  Frame frame;
  wxGLContext* context = preview.Record().renderingContext;
  if (context == nullptr || !preview.SetCurrent(*context)) {
    return frame;
  }
  const wxSize size = preview.GetClientSize();
  frame.width = size.x;
  frame.height = size.y;
  frame.rgb.resize(static_cast<std::size_t>(size.x) * size.y * 3);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb.data());
  return frame;
}

// The window pixel (GL rows, bottom up) at which a model point appears in the current view.
inline std::array<int, 2> PixelOf(PreviewProbe& preview, double x, double y, double z) {
  const glContext& record = preview.Record();
  const Eigen::Vector4d view = record.rotation * Eigen::Vector4d(x, y, z, 1.0);
  return {static_cast<int>(record.viewportSize.x / 2.0 + (view.x() - record.viewCentre.x()) * record.zoom),
          static_cast<int>(record.viewportSize.y / 2.0 + (view.y() - record.viewCentre.y()) * record.zoom)};
}

using platform::testing::BallEndMill;
using platform::testing::SquareEndMill;

class PreviewTest : public ::testing::Test {
 public:
  static constexpr int kWidth = PreviewProbe::kWidth;
  static constexpr int kHeight = PreviewProbe::kHeight;

 protected:
  void SetUp() override {
    frame_ =
        new wxFrame(nullptr, wxID_ANY, "preview", wxDefaultPosition, wxSize(2 * kWidth + 100, kHeight + 100));
    panel_ = new wxPanel(frame_);
    preview = new PreviewProbe(panel_, wxPoint(0, 0));
    frame_->Show();
    ASSERT_TRUE(WaitUntilShown(*preview));
    preview->paints = 0;
  }

  void TearDown() override {
    frame_->Destroy();
    platform::gui::testing::ProcessEvents();
  }

  // Waits until the control is on screen, has had its size and has painted its first frame.
  static bool WaitUntilShown(PreviewProbe& preview) {
    return platform::gui::testing::WaitFor(
        [&] {
          const wxSize client = preview.GetClientSize();
          return preview.IsShownOnScreen() && preview.paints > 0 &&
                 preview.Record().viewportSize == lumo::XY<int>(client.x, client.y);
        },
        kShowTimeoutMilliseconds);
  }

  // Waits until the control has taken its new size.
  static bool WaitUntilSized(PreviewProbe& preview, const wxSize& size) {
    preview.SetSize(size);
    return platform::gui::testing::WaitFor(
        [&] { return preview.Record().viewportSize == lumo::XY<int>(size.x, size.y); },
        kShowTimeoutMilliseconds);
  }

  // Generous: a loaded machine may take long to map a window, and the waits end as soon as it is.
  static constexpr int kShowTimeoutMilliseconds = 20000;

  wxPanel* panel_ = nullptr;
  PreviewProbe* preview = nullptr;

 private:
  wxFrame* frame_ = nullptr;
};

}  // namespace norqs::testing
