// The site of a dialog's preview: no preview (and no GL) until it is on screen, then the
// preview in its place, told to the parent, following the site's layout.
#include "norq/model/Tool.h"
#include "norq/preview/GlContext.h"
#include "norq/preview/PreviewSite.h"
#include "norq/preview/VxToolPreviewCtrl.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/WindowScreenshot.h"
#include "platform/testing/ExampleTools.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include <functional>

namespace norqs::testing {
namespace {

namespace gui_testing = platform::gui::testing;

constexpr int kPreviewId = 1085;
constexpr int kTimeoutMs = 20000;

class PreviewSiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "preview site", wxDefaultPosition, wxSize(400, 500));
    panel = new wxPanel(frame);
    site = new PreviewSite(panel, kPreviewId, wxPoint(10, 20), wxSize(200, 300));
    panel->Bind(EVT_PREVIEW_CREATED, [this](wxCommandEvent& event) {
      ++created;
      EXPECT_EQ(event.GetId(), kPreviewId);
      EXPECT_EQ(event.GetEventObject(), site->Preview());
      if (onCreated) onCreated(*site->Preview());
    });
  }
  void TearDown() override {
    if (frame) frame->Destroy();
    gui_testing::ProcessEvents();
  }

  bool ShowAndWaitForPreview() {
    frame->Show();
    return gui_testing::WaitFor([this] { return site->Preview() != nullptr; }, kTimeoutMs);
  }

  wxFrame* frame = nullptr;
  wxPanel* panel = nullptr;
  PreviewSite* site = nullptr;
  int created = 0;
  std::function<void(VxToolPreviewCtrl&)> onCreated;
};

TEST_F(PreviewSiteTest, MakesNoPreviewUntilItIsShown) {
  const int records = glContextTable.Count();
  gui_testing::ProcessEvents();
  EXPECT_EQ(site->Preview(), nullptr);
  EXPECT_EQ(panel->FindWindow(kPreviewId), site);
  EXPECT_EQ(glContextTable.Count(), records);
  frame->Destroy();  // never shown: nothing to release
  frame = nullptr;
  gui_testing::ProcessEvents();
  EXPECT_EQ(created, 0);
  EXPECT_EQ(glContextTable.Count(), records);
}

TEST_F(PreviewSiteTest, OnceShownThePreviewTakesItsIdPlaceAndLayout) {
  ASSERT_TRUE(ShowAndWaitForPreview());
  VxToolPreviewCtrl* preview = site->Preview();
  EXPECT_EQ(created, 1);
  EXPECT_EQ(panel->FindWindow(kPreviewId), preview);
  EXPECT_EQ(preview->GetParent(), panel);
  EXPECT_EQ(preview->GetRect(), wxRect(10, 20, 200, 300));
  EXPECT_FALSE(site->IsShown());

  // The dialog's layout moves and sizes the site; the preview follows.
  site->SetSize(40, 30, 250, 350);
  EXPECT_EQ(preview->GetRect(), wxRect(40, 30, 250, 350));
  gui_testing::ProcessEvents();
  EXPECT_EQ(created, 1);
}

// The parent sets the tool as soon as it hears of the preview, before the preview has a
// rendering context or a paint: its first frames show the tool.
TEST_F(PreviewSiteTest, AToolSetWhenThePreviewIsCreatedIsDrawn) {
  int paints = 0;
  onCreated = [&paints](VxToolPreviewCtrl& preview) {
    preview.SetBGColor(0x000000, 0x800000);
    preview.EnableViewAxis(0);
    preview.SetTool(platform::testing::SquareEndMill<Tool>());
    preview.ViewFront(0);
    preview.Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
      ++paints;
      event.Skip();
    });
  };
  ASSERT_TRUE(ShowAndWaitForPreview());
  ASSERT_TRUE(gui_testing::WaitFor([&paints] { return paints > 0; }, kTimeoutMs));
  // The background is black to blue: any red on screen is the tool's gold or silver.
  const auto toolPixels = [this] {
    const wxImage image = gui_testing::ScreenImage(*site->Preview());
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
      for (int x = 0; x < image.GetWidth(); ++x) count += image.GetRed(x, y) > 100 ? 1 : 0;
    return count;
  };
  EXPECT_TRUE(gui_testing::WaitFor([&] { return toolPixels() > 1000; }, kTimeoutMs));
  EXPECT_TRUE(gui_testing::SaveScreenshot(*frame, "preview-site-first-frame.png"));
}

}  // namespace
}  // namespace norqs::testing
