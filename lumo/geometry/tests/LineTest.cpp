/*
 * Tests for Line, a segment from start to end: its offset, the on-segment test, projection, the
 * bounding rectangle and the move, rotate, scale and mirror transforms.
 */
#include "lumo/geometry/Line.h"

#include <gtest/gtest.h>

#include "lumo/geometry/Numeric.h"
#include "lumo/geometry/tests/PointExpect.h"

namespace lumo::math {
namespace {

using testing::ExpectPoint;

// A positive offset moves the line to the left of start→end. GetOffset returns a shifted copy and
// leaves the original line unchanged. A zero-length line has no direction, so Offset leaves it in
// place.
TEST(Line, OffsetMovesToTheLeftOfItsDirection) {
  const Line line(Point(0, 0), Point(10, 0));
  const Line left = line.GetOffset(2);
  ExpectPoint(left.start, 0, 2);
  ExpectPoint(left.end, 10, 2);
  const Line right = line.GetOffset(-2);
  ExpectPoint(right.start, 0, -2);
  ExpectPoint(right.end, 10, -2);
  ExpectPoint(line.start, 0, 0);
  Line degenerate(Point(3, 3), Point(3, 3));
  degenerate.Offset(5);
  ExpectPoint(degenerate.start, 3, 3);
  ExpectPoint(degenerate.end, 3, 3);
}

// IsOn accepts points within tolerance of the segment, including 5e-7 beyond either end, but
// rejects 0.1 past an end or 0.01 to the side. Project drops the point onto the infinite line, and
// a zero-length line returns the point unchanged.
TEST(Line, IsOnTheSegmentWithinTolerance) {
  const Line line(Point(0, 0), Point(10, 0));
  struct Case {
    Point p;
    bool on;
  };
  const Case cases[] = {{{5, 0}, true},          {{10, 0.0000005}, true}, {{10.1, 0}, false}, {{0, 0}, true},
                        {{-0.0000005, 0}, true}, {{5, 0.01}, false},      {{-0.1, 0}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p.x << "," << c.p.y);
    EXPECT_EQ(line.IsOn(c.p), c.on);
  }
  ExpectPoint(line.Project(Point(3, 4)), 3, 0);
  ExpectPoint(Line(Point(1, 1), Point(1, 1)).Project(Point(3, 4)), 3, 4);
}

// topLeft holds the minimum x and maximum y. When the two x values differ by less than the
// tolerance they become the same exact value, here 0.0, and a nearly equal pair of y values is
// made equal in the same way.
TEST(Line, RectSnapsANearlyVerticalOrHorizontalLine) {
  const Rect vertical = Line(Point(0, 0), Point(0.0000005, 5)).GetRect();
  ExpectPoint(vertical.topLeft, 0, 5);
  ExpectPoint(vertical.bottomRight, 0, 0);
  EXPECT_EQ(vertical.bottomRight.x, 0.0);
  const Rect slanted = Line(Point(4, -1), Point(-2, 3)).GetRect();
  ExpectPoint(slanted.topLeft, -2, 3);
  ExpectPoint(slanted.bottomRight, 4, -1);
  const Rect horizontal = Line(Point(5, 2.0000005), Point(1, 2)).GetRect();
  EXPECT_EQ(horizontal.topLeft.y, horizontal.bottomRight.y);
}

// Moving by (1, 1) gives (2, 1)–(3, 1). Turning 90° about (0, 1) gives (0, 3)–(0, 4). Scaling by
// (2, 0.5) gives (0, 1.5)–(0, 2). Mirroring in x = 1 sends the start to (2, 1.5).
TEST(Line, TransformsBothEnds) {
  Line line(Point(1, 0), Point(2, 0));
  line.Move(1, 1);
  ExpectPoint(line.start, 2, 1);
  line.Rotate(Point(0, 1), kHalfPi);
  ExpectPoint(line.start, 0, 3);
  ExpectPoint(line.end, 0, 4);
  line.Scale(Point(0, 0), 2, 0.5);
  ExpectPoint(line.end, 0, 2);
  line.Mirror(Line(Point(1, 0), Point(1, 1)));
  ExpectPoint(line.start, 2, 1.5);
  EXPECT_EQ(line.GetType(), 2);
}

}  // namespace
}  // namespace lumo::math
