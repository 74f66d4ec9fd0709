/*
 * Tests for Arc, a piece of a circle given by a centre, a signed radius and start and end angles,
 * where a negative radius marks a clockwise arc. The cases cover the bounding rectangle, the end
 * points, the on-arc test, the mirror, rotate and scale transforms, the three-point constructors
 * and point generation. Table cases run under SCOPED_TRACE so that a failure names its case, and
 * coordinates are compared through ExpectPoint.
 */
#include "lumo/geometry/Arc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lumo/geometry/Line.h"
#include "lumo/geometry/PointArray.h"
#include "lumo/geometry/tests/PointExpect.h"

namespace lumo::math {
namespace {

using testing::ExpectPoint;

// The coordinate of the 45-degree points on a unit circle, since cos 45° and sin 45° both equal
// the square root of one half.
const double kHalfRoot2 = std::sqrt(0.5);

// The rectangle starts as the box of the two end points and widens to the circle's extreme in each
// axis direction the sweep crosses. topLeft holds the minimum x and maximum y. For example,
// "across 90 degrees" has its ends at (±kHalfRoot2, kHalfRoot2), and crossing 90° lifts the top to
// 1. "wrapped within one quadrant" runs from 0.2 to 0.1 + 2π, so it crosses all four extremes.
// "three quadrants" misses 0°, so its right edge stays at the end x, 1 + 2·kHalfRoot2.
TEST(Arc, RectWidensByEveryExtremeCrossed) {
  struct Case {
    const char* name;
    Arc arc;
    Point topLeft, bottomRight;
  };
  const Case cases[] = {
      {"first quadrant", {{0, 0}, 1, 0, kHalfPi}, {0, 1}, {1, 0}},
      {"across 90 degrees", {{0, 0}, 1, 0.25 * kPi, 0.75 * kPi}, {-kHalfRoot2, 1}, {kHalfRoot2, kHalfRoot2}},
      {"across 270 and 0 degrees", {{0, 0}, 1, kThreeHalfPi, 2.5 * kPi}, {0, 1}, {1, -1}},
      {"clockwise radius ignored", {{0, 0}, -1, 0, kHalfPi}, {0, 1}, {1, 0}},
      {"full circle", {{2, 3}, 1, 1, 1 + kTwoPi}, {1, 4}, {3, 2}},
      {"wrapped within one quadrant", {{0, 0}, 1, 0.2, 0.1 + kTwoPi}, {-1, 1}, {1, -1}},
      {"three quadrants", {{1, 1}, 2, 0.25 * kPi, 1.75 * kPi}, {-1, 3}, {1 + 2 * kHalfRoot2, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect rect = c.arc.GetRect();
    ExpectPoint(rect.topLeft, c.topLeft.x, c.topLeft.y);
    ExpectPoint(rect.bottomRight, c.bottomRight.x, c.bottomRight.y);
  }
}

// The angles always run counter-clockwise from startAngle to endAngle. A negative radius reverses
// the direction of travel, so the start point is taken at endAngle.
TEST(Arc, StartsAtTheEndAngleWhenClockwise) {
  Arc arc({0, 0}, 1, 0, kHalfPi);
  ExpectPoint(arc.GetStartPoint(), 1, 0);
  ExpectPoint(arc.GetEndPoint(), 0, 1);
  // Only the sign of the radius changes, and the angles stay as they are.
  arc.radius = -1;
  ExpectPoint(arc.GetStartPoint(), 0, 1);
  ExpectPoint(arc.GetEndPoint(), 1, 0);
}

// A point is on the arc when its distance from the centre matches the magnitude of the radius
// within tolerance and its angle lies in the sweep. The point just below (1, 0) still counts
// because it is within tolerance. acrossZero sweeps from 270° to 450°, so 0° and 315° are on it
// while 180° is not.
TEST(Arc, IsOnChecksRadiusAndSweep) {
  const Arc quarter({0, 0}, 1, 0, kHalfPi);
  const Arc acrossZero({0, 0}, 1, kThreeHalfPi, 2.5 * kPi);
  struct Case {
    const Arc& arc;
    Point p;
    bool on;
  };
  const Case cases[] = {
      {quarter, {1, 0}, true},
      {quarter, {0, 1}, true},
      {quarter, {kHalfRoot2, kHalfRoot2}, true},
      {quarter, {-1, 0}, false},
      {quarter, {1.01, 0}, false},
      {quarter, {1, -0.0000005}, true},
      {acrossZero, {1, 0}, true},
      {acrossZero, {kHalfRoot2, -kHalfRoot2}, true},
      {acrossZero, {-1, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p.x << "," << c.p.y);
    EXPECT_EQ(c.arc.IsOn(c.p), c.on);
  }
}

// Mirroring in the y axis maps the sweep 0..π/2 to π/2..π and reverses the direction, so the
// radius becomes -1. The image of the old start, (-1, 0), lies at endAngle π, which is where a
// clockwise arc starts. A full circle gets its centre mirrored and its radius negated, with its
// angles left at 0..2π.
TEST(Arc, MirrorKeepsTheImageOfTheStartAsStart) {
  Arc arc({0, 0}, 1, 0, kHalfPi);
  arc.Mirror(Line(Point(0, 0), Point(0, 1)));
  EXPECT_EQ(arc.radius, -1);
  EXPECT_NEAR(arc.startAngle, kHalfPi, 1e-12);
  EXPECT_NEAR(arc.endAngle, kPi, 1e-12);
  ExpectPoint(arc.GetStartPoint(), -1, 0);
  Arc circle({1, 0}, 2, 0, kTwoPi);
  circle.Mirror(Line(Point(0, 0), Point(0, 1)));
  ExpectPoint(circle.center, -1, 0);
  EXPECT_EQ(circle.radius, -2);
  EXPECT_EQ(circle.endAngle, kTwoPi);
}

// Rotating adds the angle to both angles and wraps the result: π plus π gives 2π, which becomes 0,
// and 1.5π plus π gives 2.5π, which becomes π/2. A full circle keeps exactly 0 and 2π.
TEST(Arc, RotateTurnsCentreAndAngles) {
  Arc arc({1, 0}, 1, 0, kHalfPi);
  arc.Rotate(Point(0, 0), kPi);
  ExpectPoint(arc.center, -1, 0);
  EXPECT_NEAR(arc.startAngle, kPi, 1e-12);
  EXPECT_NEAR(arc.endAngle, 1.5 * kPi, 1e-12);
  arc.Rotate(Point(0, 0), kPi);
  EXPECT_NEAR(arc.startAngle, 0, 1e-12);
  EXPECT_NEAR(arc.endAngle, kHalfPi, 1e-12);
  Arc circle({1, 0}, 1, 0, kTwoPi);
  circle.Rotate(Point(0, 0), 1.0);
  EXPECT_EQ(circle.startAngle, 0.0);
  EXPECT_EQ(circle.endAngle, kTwoPi);
}

// A uniform factor of 2 scales the radius to 2 and keeps the angles. The factors (-1, 1) send the
// start (1, 0) to (-1, 0) and leave the end (0, 1) in place. The image runs clockwise, so the
// radius is -1 and the start point is (-1, 0).
TEST(Arc, ScaleFitsTheArcThroughTheScaledPoints) {
  Arc arc({0, 0}, 1, 0, kPi);
  arc.Scale(Point(0, 0), 2, 2);
  ExpectPoint(arc.center, 0, 0);
  EXPECT_NEAR(arc.radius, 2, 1e-9);
  EXPECT_NEAR(arc.startAngle, 0, 1e-9);
  EXPECT_NEAR(arc.endAngle, kPi, 1e-9);
  // Mirroring by a negative factor reverses the direction.
  Arc mirrored({0, 0}, 1, 0, kHalfPi);
  mirrored.Scale(Point(0, 0), -1, 1);
  EXPECT_NEAR(mirrored.radius, -1, 1e-9);
  ExpectPoint(mirrored.GetStartPoint(), -1, 0);
  ExpectPoint(mirrored.GetEndPoint(), 0, 1);
}

// For a full circle, a uniform factor scales the centre and the radius directly: (1, 1) with
// radius 1 becomes (3, 3) with radius 3. A negative x factor negates the radius, and unequal
// factors leave both the centre and the radius unchanged.
TEST(Arc, ScaleOfAFullCircleScalesCentreAndRadius) {
  Arc circle({1, 1}, 1, 0, kTwoPi);
  circle.Scale(Point(0, 0), 3, 3);
  ExpectPoint(circle.center, 3, 3);
  EXPECT_EQ(circle.radius, 3);
  circle.Scale(Point(0, 0), -1, 1);
  EXPECT_EQ(circle.radius, -3);
  // Unequal factors would make an ellipse: the circle stays as it is.
  circle.Scale(Point(0, 0), 2, 1);
  ExpectPoint(circle.center, -3, 3);
  EXPECT_EQ(circle.radius, -3);
}

// The function returns 0 on success and sets a full circle from 0 to 2π. The radius is positive
// when p0→p1→p2 turns counter-clockwise and negative when it turns clockwise. The failure cases
// are collinear points, two points within tolerance of each other, and a first point equal to the
// last; each returns 1.
TEST(CircleFrom3Points, FindsCentreAndTurnDirection) {
  Arc arc;
  ASSERT_EQ(CircleFrom3Points(Point(1, 0), Point(0, 1), Point(-1, 0), arc), 0);
  ExpectPoint(arc.center, 0, 0);
  EXPECT_NEAR(arc.radius, 1, 1e-12);
  EXPECT_EQ(arc.startAngle, 0);
  EXPECT_EQ(arc.endAngle, kTwoPi);
  ASSERT_EQ(CircleFrom3Points(Point(-1, 0), Point(0, 1), Point(1, 0), arc), 0);
  EXPECT_NEAR(arc.radius, -1, 1e-12);

  const Arc before({5, 5}, 7, 1, 2);
  struct Case {
    Point p0, p1, p2;
  };
  const Case failures[] = {
      {{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {0, 0.0000005}, {1, 0}}, {{0, 0}, {1, 0}, {0, 0}}};
  for (const Case& c : failures) {
    // Each case starts from a known Arc, so the checks below show that a failing call writes
    // nothing to it.
    Arc out = before;
    EXPECT_EQ(CircleFrom3Points(c.p0, c.p1, c.p2, out), 1);
    EXPECT_EQ(ArcFrom3Points(c.p0, c.p1, c.p2, out), 1);
    ExpectPoint(out.center, 5, 5);
    EXPECT_EQ(out.radius, 7);
    EXPECT_EQ(out.startAngle, 1);
  }
}

TEST(ArcFrom3Points, StoresTheEndAngleFirstWhenClockwise) {
  Arc arc;
  ASSERT_EQ(ArcFrom3Points(Point(1, 0), Point(0, 1), Point(-1, 0), arc), 0);
  EXPECT_NEAR(arc.radius, 1, 1e-12);
  EXPECT_NEAR(arc.startAngle, 0, 1e-12);
  EXPECT_NEAR(arc.endAngle, kPi, 1e-12);
  ASSERT_EQ(ArcFrom3Points(Point(-1, 0), Point(0, 1), Point(1, 0), arc), 0);
  EXPECT_NEAR(arc.radius, -1, 1e-12);
  EXPECT_NEAR(arc.startAngle, 0, 1e-12);
  EXPECT_NEAR(arc.endAngle, kPi, 1e-12);
}

// The tolerance 0.01 on radius 1 gives a step of 0.283 rad, and π/2 divided by that step is 5.55,
// which truncates to 5 pieces of 18° each, so 6 points. The clockwise arc starts at (0, 1), its
// second point is at 72° (0.4π), and the earlier (9, 9) is not kept. A full circle gives 22
// pieces, so 23 points ending at (1, 0).
TEST(Arc, GetPointsRunsFromStartToEnd) {
  PointArray points{Point(9, 9)};
  const Arc arc({0, 0}, -1, 0, kHalfPi);
  ASSERT_EQ(arc.GetPoints(0.01, points), 6);
  ExpectPoint(points.front(), 0, 1);
  ExpectPoint(points[1], std::cos(0.4 * kPi), std::sin(0.4 * kPi));
  ExpectPoint(points.back(), 1, 0);
  const Arc circle({0, 0}, 1, 0, kTwoPi);
  EXPECT_EQ(circle.GetPoints(0.01, points), 23);
  ExpectPoint(points.back(), 1, 0);
}

}  // namespace
}  // namespace lumo::math
