/*
 * Tests for the free plane functions: distance, direction angle, normalisation of angle pairs,
 * point mirroring and rotation, and LineABC, the normalised a·x + b·y + c = 0 form, together with
 * its intersection.
 */
#include "lumo/geometry/PlanarMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "lumo/geometry/Line.h"
#include "lumo/geometry/LineABC.h"
#include "lumo/geometry/Numeric.h"
#include "lumo/geometry/tests/PointExpect.h"

namespace lumo::math {
namespace {

using testing::ExpectPoint;

// A distance within tolerance becomes exactly 0, and any other distance is exact. 3e200 squared
// would overflow a double, yet the result is still 5e200.
TEST(Distance, IsZeroWithinToleranceAndExactOtherwise) {
  EXPECT_EQ(Distance(Point(0, 0), Point(3, 4)), 5.0);
  EXPECT_EQ(Distance(Point(1, 1), Point(1.0000005, 1)), 0.0);
  EXPECT_DOUBLE_EQ(Distance(Point(0, 0), Point(0, -2)), 2.0);
  // The scaled form does not overflow where the squares would.
  EXPECT_DOUBLE_EQ(Distance(Point(0, 0), Point(3e200, 4e200)), 5e200);
}

// The angle from the first point to the second is measured counter-clockwise from +x in [0, 2π),
// and equal points give 0. An x offset within tolerance snaps to exactly π/2. A y of -5e-7 at x =
// 2 gives the plain small negative atan value, not one just under 2π.
TEST(Angle, CoversEveryDirection) {
  struct Case {
    Point to;
    double angle;
  };
  const Case cases[] = {
      {{1, 0}, 0.0},
      {{0, 1}, kHalfPi},
      {{-1, 0}, kPi},
      {{0, -1}, kThreeHalfPi},
      {{1, -1}, 1.75 * kPi},
      {{0, 0}, 0.0},
      {{-1, -1}, 1.25 * kPi},
      {{1, 1}, 0.25 * kPi},
      {{0.0000005, 3}, kHalfPi},
      {{2, -0.0000005}, std::atan(-0.0000005 / 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.to.x << "," << c.to.y);
    EXPECT_NEAR(Angle(Point(0, 0), c.to), c.angle, 1e-12);
  }
}

// Start ends up in [0, 2π) and end in (start, start + 2π]. Equal angles become a full circle. An
// end below the start gains 2π, so (π, π/2) becomes (π, 2.5π). An end more than 2π past the start
// is cut back, so (0, 5π) becomes (0, π).
TEST(NormalizeAngles, RunsItsFourLoops) {
  struct Case {
    double start, end, wantStart, wantEnd;
  };
  const Case cases[] = {
      {0, 0, 0, kTwoPi},
      {-kHalfPi, 0, kThreeHalfPi, kTwoPi},
      {kPi, kHalfPi, kPi, 2.5 * kPi},
      {kTwoPi, 3 * kPi, 0, kPi},
      {0, 5 * kPi, 0, kPi},
      {-5 * kPi, -4.5 * kPi, kPi, 1.5 * kPi},
      {0.5, 0.5 + kTwoPi, 0.5, 0.5 + kTwoPi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << " " << c.end);
    double s = c.start, e = c.end;
    NormalizeAngles(s, e);
    EXPECT_NEAR(s, c.wantStart, 1e-12);
    EXPECT_NEAR(e, c.wantEnd, 1e-12);
  }
}

// The loops must end even where subtracting 2π no longer changes the value (1e300) or the value is
// infinite. Only the ranges of the results are checked.
TEST(NormalizeAngles, EndsForHugeAndNonFiniteAngles) {
  double s = 1e300, e = 1e300;
  NormalizeAngles(s, e);
  EXPECT_GE(s, 0.0);
  EXPECT_LT(s, kTwoPi);
  EXPECT_GT(e, s);
  EXPECT_LE(e, s + kTwoPi + kEpsilon);
  double inf = std::numeric_limits<double>::infinity(), zero = 0.0;
  NormalizeAngles(zero, inf);
  EXPECT_TRUE(std::isinf(inf));
}

// A vertical axis at x = 1 sends (3, 2) to (-1, 2). Two axis points within tolerance of each other
// act as the y axis, sending (3, 2) to (-3, 2). The axis y = x swaps the coordinates, and the axis
// y = 1 sends (2, 3) to (2, -1).
TEST(MirrorPoint, ReflectsInVerticalSlantedAndHorizontalAxes) {
  ExpectPoint(MirrorPoint(Line(Point(1, 0), Point(1, 5)), Point(3, 2)), -1, 2);
  ExpectPoint(MirrorPoint(Line(Point(0, 0), Point(0.0000005, 0)), Point(3, 2)), -3, 2);
  ExpectPoint(MirrorPoint(Line(Point(0, 0), Point(1, 1)), Point(2, 0)), 0, 2);
  ExpectPoint(MirrorPoint(Line(Point(0, 1), Point(4, 1)), Point(2, 3)), 2, -1);
}

// The arguments are the centre, then the point, then the angle, and a positive angle turns
// counter-clockwise.
TEST(RotatePoint, TurnsCounterClockwiseAboutTheCentre) {
  ExpectPoint(RotatePoint(Point(1, 1), Point(2, 1), kHalfPi), 1, 2);
  ExpectPoint(RotatePoint(Point(0, 0), Point(1, 0), -kHalfPi), 0, -1);
}

// (a, b) is the unit normal to the left of the direction. For (2, 0)→(2, 5) that normal is (-1,
// 0), giving c = 2, so the line is −x + 2 = 0. Points within tolerance of each other give all
// zeros. A default-constructed line projects a point onto itself.
TEST(LineABC, KeepsAUnitNormalToTheLeft) {
  const LineABC up(Point(2, 0), Point(2, 5));
  EXPECT_NEAR(up.a, -1, 1e-12);
  EXPECT_NEAR(up.b, 0, 1e-12);
  EXPECT_NEAR(up.c, 2, 1e-12);
  EXPECT_TRUE(LineABC(Point(1, 1), Point(1.0000005, 1)) == LineABC(0, 0, 0));
  // Through a point at an angle; 2 pi and beyond wrap, so 5 pi/2 is the same line as pi/2.
  const LineABC atAngle(Point(2, 0), 2.5 * kPi);
  EXPECT_TRUE(atAngle.IsSameLine(up));
  EXPECT_TRUE(atAngle.IsEqual(LineABC(Point(2, 0), kHalfPi)));
  EXPECT_FALSE(atAngle.IsEqual(LineABC(Point(2, 1e-5), 0.0)));
  ExpectPoint(up.Project(Point(7, 3)), 2, 3);
  ExpectPoint(LineABC().Project(Point(7, 3)), 7, 3);
}

// The second line runs in the opposite direction but is still parallel to the first, so the call
// returns 0 and p is untouched.
TEST(LineABC, IntersectsUnlessParallel) {
  Point p(9, 9);
  EXPECT_EQ(Intersect(LineABC(Point(0, 0), Point(1, 1)), LineABC(Point(0, 2), Point(2, 0)), p), 1);
  ExpectPoint(p, 1, 1);
  p = Point(9, 9);
  EXPECT_EQ(Intersect(LineABC(Point(0, 0), Point(1, 0)), LineABC(Point(0, 1), Point(-3, 1)), p), 0);
  ExpectPoint(p, 9, 9);
}

}  // namespace
}  // namespace lumo::math
