// Poly::Discretize: replaces arcs by straight pieces within a chord tolerance.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "lumo/geometry/ArcStepAngle.h"
#include "lumo/geometry/Numeric.h"
#include "lumo/geometry/PlanarMath.h"
#include "lumo/geometry/Poly.h"

namespace lumo::math {

namespace {

Point OnCircle(const Point& center, double r, double angle) {
  return Point(center.x + r * std::cos(angle), center.y + r * std::sin(angle));
}

// Appends the straight vertices that replace the arc vertex `arc` starting at `from`: the points
// after the start up to and including the end point. False when the arc needs more pieces than
// kMaxArcPieces; it then stands for its end point alone.
bool AppendArcPoints(const Point& from, const Vertex& arc, double tol, std::list<Vertex>& out) {
  const double r = arc.radius;
  const int direction = Sign(r);
  const double absR = std::fabs(r);
  // A radius of (nearly) zero has no step angle: the arc is reduced to its end point.
  if (direction == 0) {
    out.push_back(Vertex::Straight(arc.point));
    return true;
  }
  const double step = ArcStepAngle(absR, tol);
  double a0 = Angle(arc.center, from);
  double a1 = Angle(arc.center, arc.point);
  if (direction < 0) std::swap(a0, a1);
  if (a0 > a1 || IsEqual(a1, a0)) a1 += kTwoPi;
  const double span = a1 - a0;
  // The piece count is truncated, not rounded up, so a piece may span more than the step. With no
  // whole step in the span, or more pieces than the cap allows, only the end point is emitted, at
  // the end point's angle as the stepping would compute it.
  const double pieces = span / step;
  const bool withinCap = !(pieces >= kMaxArcPieces + 1.0);
  if (!(pieces >= 1.0) || !withinCap) {
    out.push_back(Vertex::Straight(OnCircle(arc.center, absR, direction > 0 ? a1 : a0)));
    return withinCap;
  }
  const int n = static_cast<int>(pieces);
  const double delta = span / n;

  std::vector<Point> points;
  points.reserve(static_cast<size_t>(n) + 1);
  double a = direction > 0 ? a0 + delta : a0;
  // The angle test ends the stepping; the count bound only guards against an angle that stops
  // growing when delta vanishes against it.
  for (int k = 0; k <= n; ++k) {
    bool last = false;
    if (a > a1 || IsEqual(a, a1)) {
      if (direction < 0) break;
      a = a1;
      last = true;
    }
    points.push_back(OnCircle(arc.center, absR, a));
    if (last) break;
    a += delta;
  }
  if (direction < 0) std::reverse(points.begin(), points.end());
  for (const Point& p : points) out.push_back(Vertex::Straight(p));
  return true;
}

}  // namespace

bool Poly::Discretize(double tol) {
  if (std::fabs(tol) < kEpsilon) return true;
  // A negative tolerance is taken by its magnitude, as the test above does.
  tol = std::fabs(tol);
  std::list<Vertex> result;
  bool withinCap = true;
  for (const Vertex& v : *this) {
    if (!v.IsArc()) {
      result.push_back(v);
    } else if (result.empty()) {
      // An arc as the first vertex has no start point: it stands for its end point, where the
      // outline starts.
      result.push_back(Vertex::Straight(v.point));
    } else {
      withinCap = AppendArcPoints(result.back().point, v, tol, result) && withinCap;
    }
  }
  static_cast<std::list<Vertex>&>(*this) = std::move(result);
  return withinCap;
}

}  // namespace lumo::math
