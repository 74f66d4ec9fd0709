/*
 * Builds normal-form lines from two points or from a point and an angle, projects onto them, and
 * intersects two of them by Cramer's rule.
 */
#include "lumo/geometry/LineABC.h"

#include <cmath>

#include "lumo/geometry/Numeric.h"

namespace lumo::math {

LineABC::LineABC(const Point& p1, const Point& p2) {
  if (math::IsEqual(p1.x, p2.x) && math::IsEqual(p1.y, p2.y)) return;
  const double dx = p2.x - p1.x;
  const double dy = p2.y - p1.y;
  const double length = std::sqrt(dy * dy + dx * dx);
  // E.g. (0,0) to (1,0) gives a = 0, b = 1, c = 0: the line y = 0, with its normal pointing left
  // of +x.
  a = -dy / length;
  b = dx / length;
  c = (p1.x * p2.y - p2.x * p1.y) / length;
}

LineABC::LineABC(const Point& p, double angle) {
  if (std::isfinite(angle)) {
    // Non-finite angles skip the reduction, whose loop would not end on infinity.
    angle = ReduceLargeAngle(angle);
    while (angle > kTwoPi || math::IsEqual(angle, kTwoPi)) angle -= kTwoPi;
  }
  a = -std::sin(angle);
  b = std::cos(angle);
  c = -(a * p.x + b * p.y);
}

bool LineABC::IsEqual(const LineABC& other) const {
  return math::IsEqual(a, other.a) && math::IsEqual(b, other.b) && math::IsEqual(c, other.c);
}

bool LineABC::IsSameLine(const LineABC& other) const { return IsEqual(other); }

Point LineABC::Project(const Point& p) const {
  const double norm = a * a + b * b;
  if (norm < kEpsilon) return p;
  const double k = (a * p.x + b * p.y + c) / norm;
  return Point(p.x - k * a, p.y - k * b);
}

int Intersect(const LineABC& l0, const LineABC& l1, Point& out) {
  const double det = l1.b * l0.a - l1.a * l0.b;
  // A near-zero determinant means parallel or degenerate lines.
  if (std::fabs(det) < kEpsilon) return 0;
  out.x = (l1.c * l0.b - l0.c * l1.b) / det;
  out.y = (l0.c * l1.a - l1.c * l0.a) / det;
  return 1;
}

}  // namespace lumo::math
