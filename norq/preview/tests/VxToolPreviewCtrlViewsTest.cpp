// View state after the view operations, and how many frames each one paints.
#include "norq/preview/ViewMath.h"
#include "norq/preview/tests/PreviewFixture.h"

#include <cmath>
#include <functional>
#include <string>

namespace norqs::testing {
namespace {

// A resize may bring the toolkit's own exposes beside the fitted frame, a few on a loaded
// machine; the shortest animation paints each of its 15 steps.
constexpr int kFewerThanAnAnimation = 15;

// The zoom that frames a box of width x height mm in the control with the 8 percent margin.
double FittedZoom(double width, double height) {
  // The smaller ratio wins, so the box's tighter dimension sets the zoom, and 0.92 keeps that
  // dimension at 92 percent of the control. For a 10 x 75 mm tool in a control taller than 7.5
  // times its width, width would not limit, and the result is 0.92 * kHeight / 75.
  return 0.92 * std::min(PreviewTest::kWidth / width, PreviewTest::kHeight / height);
}

// The same for a model box seen in the front view: model x to the right, z up.
double FrontFittedZoom(const lumo::math::BoundsBox& box) {
  // The y extent is the depth axis in this view and plays no part in the fit.
  return FittedZoom(box.max.x() - box.min.x(), box.max.z() - box.min.z());
}

// Without animation the rotation is set exactly, not approached in steps, and a single frame is
// painted. bounds[0] is the whole model, whose top lies at z 75.
TEST_F(PreviewTest, FrontViewWithoutAnimationSetsTheFrontMatrixAndPaintsOnce) {
  preview->SetTool(BallEndMill<Tool>());
  preview->ViewFront(0);
  EXPECT_EQ(preview->Record().rotation, StandardViewMatrix(StandardView::Front));
  EXPECT_EQ(preview->paints, 1);
  // Front view: the 75 mm tool stands upright and limits the zoom by its height.
  EXPECT_NEAR(preview->Record().zoom, FittedZoom(10.0, 75.0), 1e-9);
  EXPECT_EQ(preview->Record().bounds[0].max.z(), 75.0);
}

// ViewFit's second argument is a mask of parts: 1 frames only bounds[1], the flutes, whose top is
// at z 20. A later mask of 255 brings back the zoom and centre of the whole 10 x 75 tool.
TEST_F(PreviewTest, FitFramesOnlyThePartsOfTheMask) {
  preview->SetTool(BallEndMill<Tool>());
  preview->ViewFront(0);
  preview->ViewFit(0, 1);
  const glContext& record = preview->Record();
  const lumo::math::BoundsBox& flutes = record.bounds[1];
  ASSERT_EQ(flutes.max.z(), 20.0);
  EXPECT_NEAR(record.zoom, FrontFittedZoom(flutes), 1e-9);
  EXPECT_NEAR(record.viewCentre.y(), 10.0 - 46.213203, 1e-9);  // half the flute height, front view
  EXPECT_NEAR(record.viewCentre.x(), (flutes.min.x() + flutes.max.x()) / 2 + 1.0, 1e-9);
  preview->ViewFit(0, 255);
  EXPECT_NEAR(record.zoom, FittedZoom(10.0, 75.0), 1e-9);
  EXPECT_NEAR(record.viewCentre.y(), 37.5 - 46.213203, 1e-9);
}

// A square end mill gives two parts of material kinds 1 and 2. bounds[2] copies bounds[1], so
// fitting mask 2 frames the same box as fitting the cutting part.
TEST_F(PreviewTest, ToolWithoutNeckLendsItsCuttingPartBoxToTheNeck) {
  preview->SetTool(SquareEndMill<Tool>());
  const glContext& record = preview->Record();
  ASSERT_EQ(record.parts.size(), 2u);
  EXPECT_EQ(record.parts[0].materialKind, 1);
  EXPECT_EQ(record.parts[1].materialKind, 2);
  EXPECT_EQ(record.bounds[2].min, record.bounds[1].min);
  EXPECT_EQ(record.bounds[2].max, record.bounds[1].max);
  preview->ViewFront(0);
  preview->ViewFit(0, 2);
  EXPECT_NEAR(record.zoom, FrontFittedZoom(record.bounds[1]), 1e-9);
}

// A tool with shapeCode 0 that replaces a real one clears the parts and leaves bounds[0] invalid.
// Fitting then centres on the origin, and the zoom is the fit of a width of 2 * 999999999.
TEST_F(PreviewTest, ToolWithoutPartsLeavesAnEmptyModelCentredOnTheOrigin) {
  preview->SetTool(BallEndMill<Tool>());
  Tool none;
  none.shapeCode = 0;
  preview->SetTool(none);
  const glContext& record = preview->Record();
  EXPECT_TRUE(record.parts.empty());
  EXPECT_FALSE(record.bounds[0].IsValid());
  preview->ViewFit(0, 255);
  EXPECT_EQ(record.viewCentre, lumo::math::Point3(0.0, 0.0, 0.0));
  EXPECT_DOUBLE_EQ(record.zoom, 0.92 * kWidth / (2 * 999999999.0));
}

// Each case starts from an unanimated front view with the counter reset, so the count is that one
// operation's frames. Immediate changes paint 1, most animations 30, the animated pan 15, and
// animated standard views 31.
TEST_F(PreviewTest, ViewOperationsPaintTheirStatedNumberOfFrames) {
  struct Case {
    std::string name;
    std::function<void(VxToolPreviewCtrl&)> operation;
    int paints;
  };
  const Case cases[] = {
      {"fit of a fitted view", [](VxToolPreviewCtrl& p) { p.ViewFit(1, 255); }, 1},
      {"animated fit of another part", [](VxToolPreviewCtrl& p) { p.ViewFit(1, 1); }, 30},
      {"front view shown again, animated", [](VxToolPreviewCtrl& p) { p.ViewFront(1); }, 31},
      {"isometric view, animated", [](VxToolPreviewCtrl& p) { p.ViewIsome(1); }, 31},
      {"top view", [](VxToolPreviewCtrl& p) { p.ViewTop(0); }, 1},
      {"zoom step", [](VxToolPreviewCtrl& p) { p.ViewZoom(0); }, 1},
      {"animated zoom", [](VxToolPreviewCtrl& p) { p.ViewZoom(1); }, 30},
      {"animated unzoom", [](VxToolPreviewCtrl& p) { p.ViewUnZoom(1); }, 30},
      {"pan", [](VxToolPreviewCtrl& p) { p.ViewOffset(0.5, 0.0, 0); }, 1},
      {"animated pan", [](VxToolPreviewCtrl& p) { p.ViewOffset(0.0, 0.5, 1); }, 15},
      {"turn by an angle", [](VxToolPreviewCtrl& p) { p.ViewAngle(90, 0, 0, 0, 0, 0, 0); }, 1},
  };
  preview->SetTool(BallEndMill<Tool>());
  for (const Case& c : cases) {
    preview->ViewFront(0);
    preview->paints = 0;
    c.operation(*preview);
    EXPECT_EQ(preview->paints, c.paints) << c.name;
  }
}

// The animated turn builds the front matrix from its steps, so it matches only within 1e-12, not
// exactly as in the unanimated test.
TEST_F(PreviewTest, AnimatedStandardViewEndsOnTheSumOfItsSteps) {
  preview->SetTool(BallEndMill<Tool>());
  preview->ViewTop(0);
  preview->ViewFront(1);
  EXPECT_TRUE(preview->Record().rotation.isApprox(StandardViewMatrix(StandardView::Front), 1e-12));
}

TEST_F(PreviewTest, ZoomStepsScaleAndPanMovesByViewWidths) {
  preview->SetTool(BallEndMill<Tool>());
  preview->ViewFront(0);
  glContext& record = preview->Record();
  const double fitted = record.zoom;
  preview->ViewZoom(0);
  // 30 steps of 1.01 each. The unzoom below applies 30 steps of 0.99 to that, so the pair ends
  // near fitted * 0.9999^30 (about 0.997 * fitted) rather than at fitted.
  EXPECT_NEAR(record.zoom, fitted * std::pow(1.01, 30), 1e-9 * fitted);
  preview->ViewUnZoom(0);
  EXPECT_NEAR(record.zoom, fitted * std::pow(1.01 * 0.99, 30), 1e-9 * fitted);
  const lumo::math::Point3 centre = record.viewCentre;
  preview->ViewOffset(0.5, 0.0, 0);
  // An offset of 0.5 moves the centre by half the view's width in model units: kWidth / zoom / 2.
  EXPECT_NEAR(record.viewCentre.x() - centre.x(), kWidth / record.zoom / 2.0, 1e-9);
  EXPECT_DOUBLE_EQ(record.viewCentre.y(), centre.y());
}

TEST_F(PreviewTest, TurningByAnAngleRotatesAboutTheScreenAxes) {
  preview->SetTool(BallEndMill<Tool>());
  preview->ViewFront(0);
  // 90 degrees about the screen's horizontal axis.
  preview->ViewAngle(90, 0, 0, 0, 0, 0, 0);
  // Turned about the screen's horizontal axis, the tool axis now points at the viewer.
  const Eigen::Vector4d axis = preview->Record().rotation * Eigen::Vector4d(0, 0, 1, 0);
  EXPECT_TRUE(axis.isApprox(Eigen::Vector4d(0, 0, 1, 0), 1e-12)) << axis.transpose();
  const lumo::math::BoundsBox& whole = preview->Record().bounds[0];
  // After the turn the zoom refits to the whole box's x and y extents, as in a top view.
  EXPECT_NEAR(preview->Record().zoom,
              FittedZoom(whole.max.x() - whole.min.x(), whole.max.y() - whole.min.y()), 1e-6);
}

// The tool is set while the frame is hidden. The first resize must fit it in the top view from its
// x and y extents, without starting an animation.
TEST_F(PreviewTest, FirstResizeFitsAToolSetBeforeTheWindowIsShown) {
  auto* hidden =
      new wxFrame(nullptr, wxID_ANY, "hidden", wxDefaultPosition, wxSize(kWidth + 100, kHeight + 100));
  auto* early = new PreviewProbe(new wxPanel(hidden), wxPoint(0, 0));
  early->SetTool(BallEndMill<Tool>());
  hidden->Show();
  ASSERT_TRUE(WaitUntilShown(*early));
  // Top view: the round tool limits the zoom by the control's width, and nothing animates.
  const lumo::math::BoundsBox& whole = early->Record().bounds[0];
  EXPECT_NEAR(early->Record().zoom, FittedZoom(whole.max.x() - whole.min.x(), whole.max.y() - whole.min.y()),
              1e-9);
  EXPECT_LT(early->paints, kFewerThanAnAnimation) << "an animation paints each of its steps";
  hidden->Destroy();
}

// The zoom step is discarded: the resize refits the whole 10 x 75 box to the new half-height
// viewport.
TEST_F(PreviewTest, ResizeFitsTheWholeModelWithoutAnimation) {
  preview->SetTool(BallEndMill<Tool>());
  preview->ViewFront(0);
  preview->ViewZoom(0);
  preview->paints = 0;
  ASSERT_TRUE(WaitUntilSized(*preview, wxSize(kWidth, kHeight / 2)));
  const glContext& record = preview->Record();
  EXPECT_EQ(record.viewportSize, lumo::XY<int>(kWidth, kHeight / 2));
  EXPECT_NEAR(record.zoom, 0.92 * std::min(kWidth / 10.0, kHeight / 2 / 75.0), 1e-9);
  EXPECT_GE(preview->paints, 1);
  EXPECT_LT(preview->paints, kFewerThanAnAnimation) << "an animation paints each of its steps";
}

}  // namespace
}  // namespace norqs::testing
