/*
 * Intersects lines and arcs by turning segments into normal-form LineABC lines and arcs into their
 * whole circle; IntersectSegmentArc then keeps only the points lying on both the segment and the
 * arc.
 */
#include "lumo/geometry/Intersect.h"

#include <cmath>

#include "lumo/geometry/Numeric.h"

namespace lumo::math {

int Intersect(const Line& l0, const Line& l1, Point& out) {
  return Intersect(LineABC(l0.start, l0.end), LineABC(l1.start, l1.end), out);
}

int Intersect(const LineABC& line, const Arc& arc, Point& out1, Point& out2) {
  const double a = line.a, b = line.b, c = line.c;
  const double cx = arc.center.x, cy = arc.center.y, r = arc.radius;
  // Signed distance of the centre from the line, and its foot's position along the direction (b, -a)
  // measured from the foot of the origin (-a c, -b c).
  const double d = a * cx + b * cy + c * (a * a + b * b);
  const double s = b * cx - a * cy;
  const double gap = std::fabs(r) - std::fabs(d);
  // The circle lies farther from the line than the radius by more than the tolerance.
  if (gap < 0.0 && !IsEqual(gap, 0.0)) return 0;
  // Tangent: the single point is the foot of the centre on the line.
  if (IsEqual(gap, 0.0)) {
    out1.x = b * s - a * c;
    out1.y = -b * c - a * s;
    return 1;
  }
  // Half the chord length, signed by the radius, which swaps which point comes first.
  const double h = std::sqrt(std::fabs(r * r - d * d)) * Sign(r);
  const Point p1(b * (s + h) - a * c, -b * c - a * (s + h));
  const Point p2(b * (s - h) - a * c, -b * c - a * (s - h));
  out1.x = p1.x;
  out1.y = p1.y;
  if (IsEqual(p1.x, p2.x) && IsEqual(p1.y, p2.y)) return 1;
  out2.x = p2.x;
  out2.y = p2.y;
  return 2;
}

int Intersect(const Line& line, const Arc& arc, Point& out1, Point& out2) {
  return Intersect(LineABC(line.start, line.end), arc, out1, out2);
}

int IntersectSegmentArc(const Line& line, const Arc& arc, Point& out1, Point& out2) {
  Point found[2];
  const int count = Intersect(line, arc, found[0], found[1]);
  // Kept points fill out1 before out2, so a lone second hit lands in out1.
  Point* slots[2] = {&out1, &out2};
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    if (line.IsOn(found[i]) && arc.IsOn(found[i])) {
      slots[kept]->x = found[i].x;
      slots[kept]->y = found[i].y;
      ++kept;
    }
  }
  return kept;
}

}  // namespace lumo::math
