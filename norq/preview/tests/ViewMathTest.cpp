#include "norq/preview/ViewMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace norqs {
namespace {

lumo::math::BoundsBox Box(double x0, double y0, double z0, double x1, double y1, double z1) {
  lumo::math::BoundsBox box;
  box.Extend(x0, y0, z0);
  box.Extend(x1, y1, z1);
  return box;
}

// A tool with flutes to 20, a neck to 30 and a shank to 75 mm; box 0 holds them all.
std::array<lumo::math::BoundsBox, 4> ToolBounds() {
  return {Box(-6, -6, 0, 6, 6, 75), Box(-5, -5, 0, 5, 5, 20), Box(-4, -4, 20, 4, 4, 30),
          Box(-6, -6, 30, 6, 6, 75)};
}

TEST(ViewMath, StandardViewsPutTheModelAxesOnTheScreenAxes) {
  struct Case {
    StandardView view;
    Eigen::Vector4d modelX, modelZ;  // where model X and Z point in view coordinates
  };
  const Case cases[] = {
      {StandardView::Top, {1, 0, 0, 0}, {0, 0, 1, 0}},
      {StandardView::Front, {1, 0, 0, 0}, {0, 1, 0, 0}},
      {StandardView::RightSide, {0, 0, 1, 0}, {0, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    const Eigen::Matrix4d& m = StandardViewMatrix(c.view);
    EXPECT_EQ(m * Eigen::Vector4d(1, 0, 0, 0), c.modelX) << static_cast<int>(c.view);
    EXPECT_EQ(m * Eigen::Vector4d(0, 0, 1, 0), c.modelZ) << static_cast<int>(c.view);
  }
  EXPECT_EQ(StandardViewMatrix(StandardView::Front)(1, 3), -46.213203);
  EXPECT_EQ(StandardViewMatrix(StandardView::Isometric2)(2, 3), 75.434937);
}

TEST(ViewMath, ProjectionUnitesThePartsOfTheMask) {
  const auto bounds = ToolBounds();
  const Eigen::Matrix4d identity = Eigen::Matrix4d::Identity();
  struct Case {
    unsigned long mask;
    double minZ, maxZ, maxX;
  };
  const Case cases[] = {{1, 0, 20, 5}, {2, 20, 30, 4}, {4, 30, 75, 6}, {3, 0, 30, 5}, {255, 0, 75, 6}};
  for (const Case& c : cases) {
    const BoundsBox box = ProjectPartBounds(bounds, c.mask, identity);
    EXPECT_EQ(box.minZ, c.minZ) << c.mask;
    EXPECT_EQ(box.maxZ, c.maxZ) << c.mask;
    EXPECT_EQ(box.maxX, c.maxX) << c.mask;
  }
  // Front view: the tool's height becomes the screen's y extent.
  const BoundsBox front = ProjectPartBounds(bounds, 1, StandardViewMatrix(StandardView::Front));
  EXPECT_DOUBLE_EQ(front.minY, -46.213203);
  EXPECT_DOUBLE_EQ(front.maxY, 20 - 46.213203);
}

TEST(ViewMath, ProjectionWithoutModelOrParts) {
  std::array<lumo::math::BoundsBox, 4> empty;
  const BoundsBox none = ProjectPartBounds(empty, 255, StandardViewMatrix(StandardView::Front));
  EXPECT_EQ(none.minX, 999999999.0);
  EXPECT_EQ(none.maxX, -999999999.0);
  // A mask without a part projects the corners of the empty box: it spans every axis.
  const BoundsBox noPart = ProjectPartBounds(ToolBounds(), 0, Eigen::Matrix4d::Identity());
  EXPECT_EQ(noPart.minX, -999999999.0);
  EXPECT_EQ(noPart.maxX, 999999999.0);
}

TEST(ViewMath, FitLeavesAnEightPercentMarginInTheLimitingDirection) {
  const FitTarget fit = ComputeFit(BoundsBox(-5, 10, -1, 5, 85, 1), 200, 600, 1.0);
  EXPECT_DOUBLE_EQ(fit.zoom, 0.92 * 600 / 75.0);
  EXPECT_EQ(fit.centre, lumo::math::Point3(0, 47.5, 0));
  // The empty box, reversed on every axis, is ordered before it is measured.
  const FitTarget empty =
      ComputeFit(BoundsBox(999999999.0, 999999999.0, 999999999.0, -999999999.0, -999999999.0, -999999999.0),
                 200, 600, 1.0);
  EXPECT_EQ(empty.centre, lumo::math::Point3(0, 0, 0));
  EXPECT_DOUBLE_EQ(empty.zoom, 0.92 * 200 / (2 * 999999999.0));
}

TEST(ViewMath, FitWithoutFiniteZoomKeepsTheZoomAndCentresOnly) {
  struct Case {
    BoundsBox box;
    int width, height;
  };
  const Case cases[] = {
      {BoundsBox(3, 4, 5, 3, 4, 5), 200, 600},  // a single point
      {BoundsBox(-5, 0, 0, 5, 75, 0), 0, 0},    // a control without area
  };
  for (const Case& c : cases) {
    const FitTarget fit = ComputeFit(c.box, c.width, c.height, 2.5);
    EXPECT_EQ(fit.zoom, 2.5);
    EXPECT_TRUE(std::isfinite(fit.centre.x()) && std::isfinite(fit.centre.y()));
  }
  // A line still has a zoom from its one extent.
  EXPECT_DOUBLE_EQ(ComputeFit(BoundsBox(0, 0, 0, 0, 75, 0), 200, 600, 2.5).zoom, 0.92 * 600 / 75.0);
}

TEST(ViewMath, AngleTurnsAboutAPointOfTheRotatedFrame) {
  const Eigen::Matrix4d turn = ViewAngleMatrix(90, 0, 0, lumo::math::Point3(0, 0, 0));
  EXPECT_TRUE((turn * Eigen::Vector4d(0, 1, 0, 1)).isApprox(Eigen::Vector4d(0, 0, 1, 1), 1e-12));
  const lumo::math::Point3 centre(1, 2, 3);
  const Eigen::Matrix4d about = ViewAngleMatrix(30, 40, 50, centre);
  EXPECT_TRUE((about * Eigen::Vector4d(1, 2, 3, 1)).isApprox(Eigen::Vector4d(1, 2, 3, 1), 1e-12));
  // Rz x Rx x Ry: the Y turn comes first.
  const Eigen::Matrix4d both = ViewAngleMatrix(90, 90, 0, lumo::math::Point3(0, 0, 0));
  EXPECT_TRUE((both * Eigen::Vector4d(0, 0, 1, 0)).isApprox(Eigen::Vector4d(1, 0, 0, 0), 1e-12));
}

}  // namespace
}  // namespace norqs
