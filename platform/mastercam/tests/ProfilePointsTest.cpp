/*
 * Tests turning line and arc entities into 2D profile points, converting positions to pixels, and
 * laying profiles out side by side. EntityPoints leaves out points that are not finite.
 * ProfileBounds collects points and is empty when it has none. LayOutProfiles picks one scale for
 * all bounds so that their widths together fit the given width and the tallest fits the given
 * height; empty bounds get width 0.
 */
#include "platform/mastercam/host/ProfilePoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace platform::mastercam;

constexpr double kInf = std::numeric_limits<double>::infinity();

// A line in the z = 0 plane from (x1, y1) to (x2, y2).
McEntity Line(double x1, double y1, double x2, double y2) {
  McEntity entity;
  entity.kind = kMcLineKind;
  entity.line = {{x1, y1, 0}, {x2, y2, 0}};
  return entity;
}

// An arc around (1, 2). The quarter-arc checks show that a radius of 2 starts at x = 3 and ends
// straight above the centre at y = 4, using 33 points.
McEntity Arc(double radius, double sweep) {
  McEntity entity;
  entity.kind = kMcArcKind;
  entity.arc.centre = {1, 2, 0};
  entity.arc.radius = radius;
  entity.arc.sweep = sweep;
  return entity;
}

TEST(ProfilePoints, PointsThatAreNotFiniteAreLeftOut) {
  const auto line = EntityPoints(Line(NAN, 0, 3, 4));
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].x, 3);
  EXPECT_EQ(line[0].y, 4);
  EXPECT_TRUE(EntityPoints(Line(1, kInf, -kInf, 0)).empty());
  // 1e308 and -1e308 are finite, so both points stay even though the distance between them
  // overflows a double.
  EXPECT_EQ(EntityPoints(Line(1, 1e308, -1e308, 0)).size(), 2u);

  const auto quarter = EntityPoints(Arc(2, M_PI / 2));
  ASSERT_EQ(quarter.size(), 33u);
  EXPECT_DOUBLE_EQ(quarter.front().x, 3);
  EXPECT_NEAR(quarter.back().x, 1, 1e-12);
  EXPECT_DOUBLE_EQ(quarter.back().y, 4);
  EXPECT_TRUE(EntityPoints(Arc(NAN, M_PI)).empty());
  EXPECT_TRUE(EntityPoints(Arc(kInf, M_PI)).empty());
  EXPECT_TRUE(EntityPoints(Arc(2, NAN)).empty());
}

// PixelOf truncates toward zero (12.7 gives 12, -3.5 gives -3) and gives nullopt for NaN, for the
// infinities and for values outside int range such as 1e300 and -3e9.
TEST(ProfilePoints, APixelIsAnIntOnlyForAFinitePositionOnAnyScreen) {
  EXPECT_EQ(PixelOf(12.7), 12);
  EXPECT_EQ(PixelOf(-3.5), -3);
  EXPECT_EQ(PixelOf(0), 0);
  for (double position : {double(NAN), kInf, -kInf, 1e300, -3e9}) {
    EXPECT_EQ(PixelOf(position), std::nullopt) << position;
  }
}

ProfileBounds BoundsOf(const std::vector<McPoint2d>& points) {
  ProfileBounds bounds;
  for (const McPoint2d& p : points) bounds.Add(p);
  return bounds;
}

TEST(ProfilePoints, ALevelWithoutAFinitePointTakesNoRoomBesideTheOthers) {
  const ProfileBounds narrow = BoundsOf({{0, 0}, {10, 75}, {4, 30}});
  const ProfileBounds wide = BoundsOf({{-5, 0}, {15, 50}});
  // What a tool whose dimensions are all NaN or inf leaves on its level.
  std::vector<McPoint2d> nothingFinite = EntityPoints(Line(NAN, 0, kInf, 1));
  for (const McPoint2d& p : EntityPoints(Arc(NAN, M_PI))) nothingFinite.push_back(p);
  const ProfileBounds none = BoundsOf(nothingFinite);
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_FALSE(narrow.IsEmpty());

  // 30 mm side by side in 300 pixels, though the height would allow more.
  const ProfileLayout byWidth = LayOutProfiles({narrow, none, wide}, 300, 1000);
  EXPECT_DOUBLE_EQ(byWidth.scale, 10);
  EXPECT_EQ(byWidth.height, 750);
  // Each width is the bounds' width times the scale: 10 × 10 = 100, 0 for the empty bounds, and 20
  // × 10 = 200.
  EXPECT_EQ(byWidth.widths, (std::vector<int>{100, 0, 200}));
  // 75 mm tall in 150 pixels.
  const ProfileLayout byHeight = LayOutProfiles({none, narrow}, 1000, 150);
  EXPECT_DOUBLE_EQ(byHeight.scale, 2);
  EXPECT_EQ(byHeight.height, 150);
  // At scale 2, the narrow profile's 10 mm width becomes 20 pixels.
  EXPECT_EQ(byHeight.widths, (std::vector<int>{0, 20}));
}

TEST(ProfilePoints, FinitePointsTooFarApartForAScaleDrawNothingWide) {
  // 2e308 mm wide is beyond a double: the scale is 0.
  const ProfileBounds far = BoundsOf({{1e308, 0}, {-1e308, 1}});
  const ProfileLayout layout = LayOutProfiles({far, BoundsOf({{0, 0}, {10, 75}})}, 300, 1000);
  // With a scale of 0, every profile gets width 0 and the height is 0, including the finite 10 ×
  // 75 profile.
  EXPECT_EQ(layout.scale, 0);
  EXPECT_EQ(layout.height, 0);
  EXPECT_EQ(layout.widths, (std::vector<int>{0, 0}));
}

}  // namespace
