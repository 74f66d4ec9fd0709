/*
 * Implements the arc entity on a centre, a signed radius and a counter-clockwise angle range;
 * Mirror, Rotate and ArcFrom3Points renormalise that range with NormalizeAngles. Mirror flips the
 * radius sign and rebuilds the range from the mirrored end points. Scale refits through
 * ArcFrom3Points, which gets the centre and turning sense from CircleFrom3Points. GetRect and IsOn
 * allow an end angle past 2 pi.
 */
#include "lumo/geometry/Arc.h"

#include <cmath>
#include <utility>

#include "lumo/geometry/Line.h"
#include "lumo/geometry/LineABC.h"
#include "lumo/geometry/PlanarMath.h"
#include "lumo/geometry/PointArray.h"
#include "lumo/geometry/Poly.h"

namespace lumo::math {

namespace {

Point OnCircle(const Point& center, double r, double angle) {
  return Point(center.x + r * std::cos(angle), center.y + r * std::sin(angle));
}

// Quadrant 1..4 of an angle in [0, 2 pi]; an angle on a boundary (within tolerance) counts to the
// lower quadrant.
int Quadrant(double angle) {
  if (angle < kHalfPi || IsEqual(angle, kHalfPi)) return 1;
  if (angle < kPi || IsEqual(angle, kPi)) return 2;
  if (angle < kThreeHalfPi || IsEqual(angle, kThreeHalfPi)) return 3;
  return 4;
}

// Orders a pair low <= high unless the two lie within the tolerance of each other.
void OrderPair(double& low, double& high) {
  if (low > high && !IsEqual(low, high)) std::swap(low, high);
}

}  // namespace

int Arc::GetType() const { return 3; }

Rect Arc::GetRect() const {
  const double r = std::fabs(radius);
  const double cx = center.x, cy = center.y;
  const Rect full(Point(cx - r, cy + r), Point(cx + r, cy - r));
  if (IsFullCircle()) return full;

  const Point s = OnCircle(center, r, startAngle);
  const Point e = OnCircle(center, r, endAngle);
  double minX = s.x, maxX = e.x, minY = s.y, maxY = e.y;
  OrderPair(minX, maxX);
  OrderPair(minY, maxY);

  double end = endAngle;
  bool wrapped = false;
  // A normalised end may exceed 2 pi; reducing it lets Quadrant classify it, and wrapped records
  // that the sweep crosses angle 0.
  if (end > kTwoPi || IsEqual(end, kTwoPi)) {
    end -= kTwoPi;
    wrapped = true;
  }
  const int startQuadrant = Quadrant(startAngle);
  const int endQuadrant = Quadrant(end);
  // Same quadrant after wrapping means nearly a full turn, e.g. start 0.3, end 2 pi + 0.2, so
  // every extreme is reached.
  if (startQuadrant == endQuadrant && wrapped) return full;
  // Walking counter-clockwise, leaving a quadrant crosses the extreme that lies at its upper end.
  for (int q = startQuadrant; q != endQuadrant; q = q % 4 + 1) {
    // E.g. start 1.0 (quadrant 1) and end 3.5 (quadrant 3) visit q = 1 and 2, reaching the top at
    // pi/2 and the left at pi.
    switch (q) {
      case 1:
        maxY = cy + r;
        break;
      case 2:
        minX = cx - r;
        break;
      case 3:
        minY = cy - r;
        break;
      default:
        maxX = cx + r;
        break;
    }
  }
  // Rect takes the top-left corner (min x, max y) first.
  return Rect(Point(minX, maxY), Point(maxX, minY));
}

void Arc::Move(double dx, double dy) { center.Move(dx, dy); }

void Arc::Mirror(const Line& axis) {
  const double r = std::fabs(radius);
  const Point s = OnCircle(center, r, startAngle);
  const Point e = OnCircle(center, r, endAngle);
  // Reflection reverses the direction of travel; s and e were taken first because they depend on
  // the old centre.
  radius = -radius;
  center.Mirror(axis);
  if (IsFullCircle()) return;
  // Mirroring reverses the sense of travel: the image of the old end bounds the new sweep's start.
  startAngle = Angle(center, MirrorPoint(axis, e));
  endAngle = Angle(center, MirrorPoint(axis, s));
  NormalizeAngles(startAngle, endAngle);
}

void Arc::Scale(const Point& origin, double sx, double sy) {
  if (IsFullCircle()) {
    // The three points of a full circle do not define it; a uniform scale still does.
    if (!IsEqual(std::fabs(sx), std::fabs(sy))) return;
    center.Scale(origin, sx, sy);
    radius *= std::fabs(sx);
    // Exactly one negative factor reflects, reversing the direction of travel.
    if (sx * sy < 0.0) radius = -radius;
    return;
  }
  const double r = std::fabs(radius);
  Point s = GetStartPoint();
  Point e = GetEndPoint();
  // The mean of the normalised angles lies inside the sweep, so m lies between s and e.
  Point m = OnCircle(center, r, (startAngle + endAngle) / 2);
  s.Scale(origin, sx, sy);
  m.Scale(origin, sx, sy);
  e.Scale(origin, sx, sy);
  // The points are in travel order, so the refit keeps the direction; if the refit fails, e.g. on
  // collinear points, the arc is left as it was.
  ArcFrom3Points(s, m, e, *this);
}

void Arc::Rotate(const Point& origin, double angle) {
  center.Rotate(origin, angle);
  if (IsFullCircle()) return;
  startAngle += angle;
  endAngle += angle;
  NormalizeAngles(startAngle, endAngle);
}

bool Arc::IsFullCircle() const { return IsEqual(endAngle - startAngle, kTwoPi); }

Point Arc::GetStartPoint() const {
  // A negative radius travels clockwise, so travel starts at endAngle.
  return OnCircle(center, std::fabs(radius), Sign(radius) > 0 ? startAngle : endAngle);
}

Point Arc::GetEndPoint() const {
  return OnCircle(center, std::fabs(radius), Sign(radius) > 0 ? endAngle : startAngle);
}

bool Arc::IsOn(const Point& p) const {
  if (!IsEqual(Distance(center, p), std::fabs(radius))) return false;
  double a = Angle(center, p);
  // The sweep may pass 2 pi: start 5.0, end 7.0 and a point at 0.5 give end - a = 6.5, so a
  // becomes about 6.78, inside.
  if (endAngle - a >= kTwoPi || IsEqual(endAngle - a, kTwoPi)) a += kTwoPi;
  return a >= startAngle - kEpsilon && (a <= endAngle || IsEqual(a, endAngle));
}

int Arc::GetPoints(double tolerance, PointArray& points) const {
  points.clear();
  Poly poly;
  poly.AddPoint(GetStartPoint());
  poly.AddArc(GetEndPoint(), center, radius);
  poly.Discretize(tolerance);
  return poly.GetPoints(points);
}

int CircleFrom3Points(const Point& p0, const Point& p1, const Point& p2, Arc& out) {
  auto coincide = [](const Point& a, const Point& b) { return IsEqual(a.x, b.x) && IsEqual(a.y, b.y); };
  if (coincide(p0, p1) || coincide(p1, p2) || coincide(p0, p2)) return 1;
  const Point middle01((p1.x - p0.x) * 0.5 + p0.x, (p1.y - p0.y) * 0.5 + p0.y);
  const Point middle12((p2.x - p1.x) * 0.5 + p1.x, (p2.y - p1.y) * 0.5 + p1.y);
  const LineABC bisector1(middle01, Angle(p0, p1) + kHalfPi);
  const LineABC bisector2(middle12, Angle(p1, p2) + kHalfPi);
  Point center;
  // Collinear points give parallel bisectors.
  if (Intersect(bisector1, bisector2, center) == 0) return 1;
  out.center = center;
  out.radius = Distance(center, p0);
  out.startAngle = 0.0;
  out.endAngle = kTwoPi;
  // turn is (p1 - p0) x (p2 - p0); e.g. (1,0), (0,1), (-1,0) gives 2, counter-clockwise, so the
  // radius stays positive.
  const double turn = (p0.x - p2.x) * p1.y + (p2.x - p1.x) * p0.y + (p1.x - p0.x) * p2.y;
  if (turn < 0.0) out.radius = -out.radius;
  return 0;
}

int ArcFrom3Points(const Point& s, const Point& m, const Point& e, Arc& out) {
  // A local arc keeps out unchanged on failure.
  Arc arc;
  if (CircleFrom3Points(s, m, e, arc) != 0) return 1;
  const double a0 = Angle(arc.center, s);
  const double a1 = Angle(arc.center, e);
  // A clockwise arc keeps the angle of its end point as startAngle.
  arc.startAngle = Sign(arc.radius) < 0 ? a1 : a0;
  arc.endAngle = Sign(arc.radius) < 0 ? a0 : a1;
  // E.g. s (-1,0), m (0,1), e (1,0) turns clockwise: startAngle 0, endAngle pi, travelled from pi
  // to 0.
  NormalizeAngles(arc.startAngle, arc.endAngle);
  out.center = arc.center;
  out.radius = arc.radius;
  out.startAngle = arc.startAngle;
  out.endAngle = arc.endAngle;
  return 0;
}

}  // namespace lumo::math
