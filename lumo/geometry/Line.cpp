/*
 * Implements the segment entity: transformations act on both end points, and projection and offset
 * go through the normal-form LineABC of start towards end.
 */
#include "lumo/geometry/Line.h"

#include <utility>

#include "lumo/geometry/LineABC.h"
#include "lumo/geometry/Numeric.h"
#include "lumo/geometry/PlanarMath.h"

namespace lumo::math {

int Line::GetType() const { return 2; }

Rect Line::GetRect() const {
  double x1 = start.x, y1 = start.y, x2 = end.x, y2 = end.y;
  // One snap at most: a nearly vertical line gets zero width, else a nearly horizontal one zero height.
  if (IsEqual(x1, x2)) {
    x2 = x1;
  } else if (IsEqual(y1, y2)) {
    y2 = y1;
  }
  // Order the corners as top-left (min x, max y), then bottom-right.
  if (x1 > x2 && !IsEqual(x1, x2)) std::swap(x1, x2);
  if (y2 > y1 && !IsEqual(y1, y2)) std::swap(y1, y2);
  return Rect(Point(x1, y1), Point(x2, y2));
}

void Line::Move(double dx, double dy) {
  start.Move(dx, dy);
  end.Move(dx, dy);
}

void Line::Mirror(const Line& axis) {
  start.Mirror(axis);
  end.Mirror(axis);
}

void Line::Scale(const Point& center, double sx, double sy) {
  start.Scale(center, sx, sy);
  end.Scale(center, sx, sy);
}

void Line::Rotate(const Point& center, double angle) {
  start.Rotate(center, angle);
  end.Rotate(center, angle);
}

Point Line::Project(const Point& p) const { return LineABC(start, end).Project(p); }

bool Line::IsOn(const Point& p) const {
  if (!(Distance(p, Project(p)) < kEpsilon)) return false;
  // p is on the infinite line, so it is within the segment when it is no farther from the midpoint
  // than half the length.
  const Point middle((end.x - start.x) * 0.5 + start.x, (end.y - start.y) * 0.5 + start.y);
  const double fromMiddle = Distance(middle, p);
  const double halfLength = Distance(start, end) * 0.5;
  return fromMiddle <= halfLength || IsEqual(fromMiddle, halfLength);
}

void Line::Offset(double d) {
  const LineABC line(start, end);
  // With a unit normal, a x + b y + c - d = 0 is the line moved d along (a, b), to the left; a
  // degenerate line leaves the ends unchanged.
  const LineABC parallel(line.a, line.b, line.c - d);
  start = parallel.Project(start);
  end = parallel.Project(end);
}

Line Line::GetOffset(double d) const {
  Line moved(*this);
  moved.Offset(d);
  return moved;
}

}  // namespace lumo::math
