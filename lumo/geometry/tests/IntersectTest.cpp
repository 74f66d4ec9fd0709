/*
 * Tests for the intersection of two lines, of a line and a circle, and of a segment and an arc,
 * plus the chord step ArcStepAngle. Each Intersect call returns the number of points found. Output
 * points start at (9, 9) to show which of them a call leaves untouched.
 */
#include "lumo/geometry/Intersect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lumo/geometry/ArcStepAngle.h"
#include "lumo/geometry/tests/PointExpect.h"

namespace lumo::math {
namespace {

using testing::ExpectPoint;

// The lines are treated as infinite, so the x axis meets x = 5 at (5, 0) outside both segments.
// Slopes that differ by 5e-7 count as parallel, which gives 0 and leaves p alone.
TEST(Intersect, TwoLinesMeetBeyondTheirSegmentsUnlessParallel) {
  Point p(9, 9);
  EXPECT_EQ(Intersect(Line({0, 0}, {1, 0}), Line({5, -1}, {5, 1}), p), 1);
  ExpectPoint(p, 5, 0);
  p = Point(9, 9);
  EXPECT_EQ(Intersect(Line({0, 0}, {1, 0}), Line({0, 1}, {1, 1.0000005}), p), 0);
  ExpectPoint(p, 9, 9);
}

// The circle's angles are ignored, and the order of the points depends on the line's direction and
// the radius sign. For a counter-clockwise circle, the first point is the one farther along the
// line: (1, 0) for a line heading +x. A clockwise radius or a reversed line swaps the order. A
// near-tangent returns a single point on the line, (0, 1.0000005), and leaves the second point
// untouched.
TEST(Intersect, LineAndCircleOrderPointsByDirection) {
  struct Case {
    const char* name;
    Line line;
    double radius;
    int count;
    Point first, second;
  };
  const Case cases[] = {
      {"secant", {{0, 0}, {1, 0}}, 1, 2, {1, 0}, {-1, 0}},
      {"secant, clockwise", {{0, 0}, {1, 0}}, -1, 2, {-1, 0}, {1, 0}},
      {"secant, reversed line", {{1, 0}, {0, 0}}, 1, 2, {-1, 0}, {1, 0}},
      {"vertical secant", {{0.5, -3}, {0.5, 3}}, 1, 2, {0.5, std::sqrt(0.75)}, {0.5, -std::sqrt(0.75)}},
      {"tangent", {{0, 1}, {1, 1}}, 1, 1, {0, 1}, {9, 9}},
      {"tangent within tolerance", {{0, 1.0000005}, {1, 1.0000005}}, 1, 1, {0, 1.0000005}, {9, 9}},
      {"miss", {{0, 1.1}, {1, 1.1}}, 1, 0, {9, 9}, {9, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Arc circle({0, 0}, c.radius, 0, kHalfPi);  // the angles are not looked at
    Point first(9, 9), second(9, 9);
    EXPECT_EQ(Intersect(c.line, circle, first, second), c.count);
    ExpectPoint(first, c.first.x, c.first.y);
    ExpectPoint(second, c.second.x, c.second.y);
  }
}

// A LineABC is accepted too. The line y = 4 through the centre (3, 4) with radius 2 gives (5, 4)
// and then (1, 4).
TEST(Intersect, LineAndCircleAwayFromTheOrigin) {
  Point first, second;
  const Arc circle({3, 4}, 2, 0, kTwoPi);
  ASSERT_EQ(Intersect(LineABC(Point(0, 4), Point(10, 4)), circle, first, second), 2);
  ExpectPoint(first, 5, 4);
  ExpectPoint(second, 1, 4);
}

// The line-circle points are kept only if they lie on both the segment and the arc's sweep, and
// the survivors fill first and then second in their original order. For (-2, 0)–(2, 0), the point
// (-1, 0) lies outside the quarter, so only (1, 0) remains.
TEST(IntersectSegmentArc, KeepsOnlyPointsOnBothSegmentAndArc) {
  const Arc quarter({0, 0}, 1, 0, kHalfPi);
  struct Case {
    Line segment;
    int count;
    Point first;
  };
  const Case cases[] = {
      {{{0, 0}, {2, 0}}, 1, {1, 0}},
      {{{-2, 0}, {2, 0}}, 1, {1, 0}},
      {{{2, 0}, {-2, 0}}, 1, {1, 0}},
      {{{0, 0}, {0.5, 0}}, 0, {9, 9}},
      {{{0, 0}, {1, 1}}, 1, {std::sqrt(0.5), std::sqrt(0.5)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.segment.end.x << "," << c.segment.end.y);
    Point first(9, 9), second(9, 9);
    EXPECT_EQ(IntersectSegmentArc(c.segment, quarter, first, second), c.count);
    ExpectPoint(first, c.first.x, c.first.y);
    ExpectPoint(second, 9, 9);
  }
  // Both points on a half circle, in line-circle order.
  Point first, second;
  EXPECT_EQ(IntersectSegmentArc(Line({-2, 0.5}, {2, 0.5}), Arc({0, 0}, 1, 0, kPi), first, second), 2);
  ExpectPoint(first, std::sqrt(0.75), 0.5);
  ExpectPoint(second, -std::sqrt(0.75), 0.5);
}

// The step is 2·acos(1 − tol/r), the angle whose chord stays within tol of the arc. For r = 10 and
// tol = 0.01 that is 2·acos(0.999) ≈ 0.08945, and for r = 1 and tol = 0.01 it is 0.283079. A
// tolerance equal to the radius gives π, while a tolerance of 5 on radius 1 is capped and gives
// 2π/3.
TEST(ArcStepAngle, BoundsTheSagittaAndCapsTheTolerance) {
  EXPECT_NEAR(ArcStepAngle(10, 0.01), 2 * std::acos(0.999), 1e-15);
  EXPECT_NEAR(ArcStepAngle(10, 0.01), 0.08945, 1e-5);
  EXPECT_DOUBLE_EQ(ArcStepAngle(1, 1), kPi);
  EXPECT_DOUBLE_EQ(ArcStepAngle(1, 5), 2 * kPi / 3);
  EXPECT_NEAR(ArcStepAngle(1, 0.01), 0.283079, 1e-6);
  // Degenerate inputs give values that callers dividing by the step see as not finite.
  EXPECT_EQ(ArcStepAngle(1, 0), 0.0);
  EXPECT_TRUE(std::isnan(ArcStepAngle(0, 0.01)));
}

}  // namespace
}  // namespace lumo::math
