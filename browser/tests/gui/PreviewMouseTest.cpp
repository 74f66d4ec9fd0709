#include "browser/gui/PreviewMouse.h"

#include <gtest/gtest.h>
#include <wx/timer.h>

#include <cmath>
#include <memory>

#include "browser/gui/PreTranslateFilter.h"
#include "norq/model/Tool.h"
#include "norq/preview/GlContext.h"
#include "norq/preview/VxToolPreviewCtrl.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/XTestInput.h"
#include "platform/testing/ExampleTools.h"

namespace browser {
namespace {

namespace gui = platform::gui::testing;
using platform::gui::ControlKind;
using platform::gui::DialogTemplate;

constexpr unsigned kTemplateId = 9107;

// The preview in the place of frame IDC_PREVIEW, with its view state readable.
class PreviewProbe : public norqs::VxToolPreviewCtrl {
 public:
  explicit PreviewProbe(wxWindow* frame)
      : VxToolPreviewCtrl(frame->GetParent(), IDC_PREVIEW, frame->GetPosition(), frame->GetSize()) {
    frame->Destroy();
  }
  norqs::glContext& Record() { return norqs::glContextTable.At(contextIndex); }
};

// A dialog with a button and the preview frame, pre-translating its events the
// way the browser's dialogs do.
class PreviewDialog : public platform::gui::Dialog {
 public:
  PreviewDialog() {
    platform::gui::RegisterDialogTemplate(kTemplateId,
                                          DialogTemplate("preview", 160, 200, "MS UI Gothic", 12)
                                              .Visible()
                                              .Add({ControlKind::PushButton, 1000, "row", 4, 4, 40, 14})
                                              .Add({ControlKind::Frame, IDC_PREVIEW, "", 50, 4, 100, 190}));
    Create(kTemplateId, nullptr);
    // In a corner, clear of the centred windows of other tests.
    Move(1600 - GetSize().x - 10, 1200 - GetSize().y - 10);
    preview = new PreviewProbe(FindWindow(IDC_PREVIEW));
    filter = std::make_unique<PreTranslateFilter>(*this, [this](wxEvent& event) {
      HandlePreviewMessage(mouse, *preview, *this, event);
      return false;
    });
  }
  ~PreviewDialog() override { filter.reset(); }

  PreviewProbe* preview = nullptr;
  PreviewMouseState mouse;

 private:
  std::unique_ptr<PreTranslateFilter> filter;
};

class PreviewMouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(input.Available()) << "the X server has no XTest extension";
    dialog = std::make_unique<PreviewDialog>();
    ASSERT_TRUE(
        gui::WaitFor([&] { return dialog->preview->IsShownOnScreen() && Record().viewportSize.x > 0; }));
    preview().SetTool(platform::testing::BallEndMill<norqs::Tool>());
    preview().ViewFront(0);
    gui::ProcessEvents();
  }
  void TearDown() override {
    input.MoveTo({0, 0});
    dialog->DestroyWindow();
    dialog.reset();
    gui::ProcessEvents();
  }

  PreviewProbe& preview() { return *dialog->preview; }
  norqs::glContext& Record() { return dialog->preview->Record(); }
  wxRect Rectangle() { return preview().GetScreenRect(); }
  wxPoint Centre() {
    const wxRect r = Rectangle();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // The zoom and centre that a fit of the parts in `mask` gives, the view restored afterwards.
  std::pair<double, Eigen::Vector3d> FitOf(unsigned long mask) {
    const double zoom = Record().zoom;
    const Eigen::Vector3d centre = Record().viewCentre;
    preview().ViewFit(0, mask);
    std::pair<double, Eigen::Vector3d> fit{Record().zoom, Record().viewCentre};
    Record().zoom = zoom;
    Record().viewCentre = centre;
    return fit;
  }

  gui::XTestInput input;
  std::unique_ptr<PreviewDialog> dialog;
};

TEST_F(PreviewMouseTest, LeftClicksFrameTheCuttingPartThenTheFrontViewWhateverToolIsShownBetween) {
  const auto cutting = FitOf(1);
  const auto whole = FitOf(255);
  ASSERT_GT(cutting.first, whole.first * 1.5);

  input.ClickAt(Centre());
  EXPECT_NEAR(Record().zoom, cutting.first, 1e-6 * cutting.first);
  EXPECT_NEAR((Record().viewCentre - cutting.second).norm(), 0.0, 1e-6);
  EXPECT_TRUE(dialog->mouse.fitShown);

  // Another row shown in between: the tool and its front view, the mouse state kept.
  norqs::Tool other = platform::testing::BallEndMill<norqs::Tool>();
  other.length = 90.0;
  preview().SetTool(other);
  preview().ViewFront(0);
  const double otherWholeZoom = Record().zoom;

  // Away from the first click, so that it is no double click (which does nothing).
  input.ClickAt(Centre() + wxPoint(0, 40));
  EXPECT_NEAR(Record().zoom, otherWholeZoom, 1e-6 * otherWholeZoom);
  EXPECT_FALSE(dialog->mouse.fitShown);

  // A click beside the preview does nothing.
  input.ClickAt(dialog->FindWindow(1000)->GetScreenRect().GetPosition() + wxPoint(3, 3));
  EXPECT_FALSE(dialog->mouse.fitShown);
  EXPECT_NEAR(Record().zoom, otherWholeZoom, 1e-6 * otherWholeZoom);
}

TEST_F(PreviewMouseTest, ShiftMiddleDragOfHalfTheWidthPansByMinusHalfAViewWidth) {
  const wxRect r = Rectangle();
  const wxPoint start(r.x + r.width / 4, r.y + r.height / 2);
  const Eigen::Vector3d before = Record().viewCentre;
  const double viewWidth = Record().viewportSize.x / Record().zoom;

  input.Drag(2, start, start + wxPoint(r.width / 2, 0), XK_Shift_L);
  EXPECT_EQ(dialog->mouse.dragging, 0);
  const double expected = -0.5 * (r.width / 2 * 2.0 / r.width) * viewWidth;
  EXPECT_NEAR(Record().viewCentre.x() - before.x(), expected, 1e-9 * viewWidth);
  EXPECT_NEAR(Record().viewCentre.y(), before.y(), 1e-9 * viewWidth);

  // The same drag without Shift does nothing.
  const Eigen::Vector3d panned = Record().viewCentre;
  input.Drag(2, start, start + wxPoint(r.width / 2, r.height / 4));
  EXPECT_EQ(Record().viewCentre, panned);
}

TEST_F(PreviewMouseTest, TheWheelZoomsInAndOutInsideThePreviewOnly) {
  const double zoom = Record().zoom;
  input.MoveTo(Centre());
  input.Click(4);
  EXPECT_NEAR(Record().zoom, zoom * std::pow(1.01, 30), 1e-9 * zoom);
  input.Click(5);
  EXPECT_NEAR(Record().zoom, zoom * std::pow(1.01, 30) * std::pow(0.99, 30), 1e-9 * zoom);

  const double now = Record().zoom;
  input.MoveTo(dialog->FindWindow(1000)->GetScreenRect().GetPosition() + wxPoint(3, 3));
  input.Click(4);
  EXPECT_EQ(Record().zoom, now);
}

// Chooses the popup's only item with the keyboard once the menu is up (the
// menu runs its own loop, so the keys are sent from a timer inside it).
class MenuChooser : public wxTimer {
 public:
  explicit MenuChooser(gui::XTestInput& input) : input(input) {}
  void Notify() override {
    ++ticks;
    if (ticks == 1) {
      input.Tap(XK_Down);
      input.Tap(XK_Return);
    } else if (ticks > 20) {
      input.Tap(XK_Escape);  // a menu that never took the keys must not hold the test
    }
  }
  gui::XTestInput& input;
  int ticks = 0;
};

TEST_F(PreviewMouseTest, TheRightButtonsPopupFitsTheWholeTool) {
  preview().ViewOffset(0.3, 0.2, 0);
  preview().ViewZoom(0);
  const auto whole = FitOf(255);

  MenuChooser chooser(input);
  chooser.Start(500);
  input.ClickAt(Centre(), 3);
  ASSERT_TRUE(gui::WaitFor([&] { return std::abs(Record().zoom - whole.first) < 1e-6 * whole.first; }));
  chooser.Stop();
  EXPECT_EQ(chooser.ticks, 1);
  EXPECT_NEAR((Record().viewCentre - whole.second).norm(), 0.0, 1e-6);
}

}  // namespace
}  // namespace browser
