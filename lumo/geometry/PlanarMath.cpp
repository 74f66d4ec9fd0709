/*
 * Provides the planar helpers the entities build on: distance, direction angle, arc angle
 * normalisation, and mirroring and rotation of points.
 */
#include "lumo/geometry/PlanarMath.h"

#include <algorithm>
#include <cmath>

#include "lumo/geometry/Line.h"
#include "lumo/geometry/Numeric.h"

namespace lumo::math {

double Distance(const Point& p, const Point& q) {
  if (IsEqual(p.x, q.x) && IsEqual(p.y, q.y)) return 0.0;
  const double dx = std::fabs(q.x - p.x);
  const double dy = std::fabs(q.y - p.y);
  const double m = std::max(dx, dy);
  const double n = std::min(dx, dy);
  const double ratio = n / m;
  // Scaling by the larger difference avoids squaring large values; e.g. dx 3, dy 4 gives 4 *
  // sqrt(1.5625) = 5.
  return m * std::sqrt(1.0 + ratio * ratio);
}

double Angle(const Point& p, const Point& q) {
  // Vertical directions are set directly, since the atan quotient would divide by zero.
  if (IsEqual(p.x, q.x)) {
    if (IsEqual(p.y, q.y)) return 0.0;
    if (q.y >= p.y || IsEqual(q.y, p.y)) return kHalfPi;
    return kThreeHalfPi;
  }
  const double theta = std::atan((q.y - p.y) / (q.x - p.x));
  // atan covers only (-pi/2, pi/2): a leftward direction adds pi, and one below and to the right
  // adds 2 pi.
  if (p.x > q.x) return theta + kPi;
  if (p.y > q.y && !IsEqual(p.y, q.y)) return theta + kTwoPi;
  return theta;
}

void NormalizeAngles(double& start, double& end) {
  if (!std::isfinite(start) || !std::isfinite(end)) return;
  start = ReduceLargeAngle(start);
  end = ReduceLargeAngle(end);
  while (start > end || IsEqual(end, start)) end += kTwoPi;
  while (end - start > kTwoPi && !IsEqual(end - start, kTwoPi)) end -= kTwoPi;
  // Example: start = end = -1 first became end = 2 pi - 1; this loop then lifts both by 2 pi, to
  // about 5.28 and 11.57.
  while (start < 0.0 && !IsEqual(start, 0.0)) {
    start += kTwoPi;
    end += kTwoPi;
  }
  while (start > kTwoPi || IsEqual(start, kTwoPi)) {
    start -= kTwoPi;
    end -= kTwoPi;
  }
}

Point MirrorPoint(const Line& axis, const Point& p) {
  const Point& s = axis.start;
  const Point& e = axis.end;
  // A vertical axis has no slope, so x is reflected about it directly.
  if (IsEqual(s.x, e.x)) return Point(2.0 * s.x - p.x, p.y);
  const double m = (e.y - s.y) / (e.x - s.x);
  const double k = s.y - m * s.x;
  const double x = (2.0 * m * (p.y - k) - (m * m - 1.0) * p.x) / (m * m + 1.0);
  const double y = ((m * m - 1.0) * (p.y - k) + 2.0 * m * p.x) / (m * m + 1.0) + k;
  return Point(x, y);
}

Point RotatePoint(const Point& c, const Point& p, double angle) {
  const double cosA = std::cos(angle);
  const double sinA = std::sin(angle);
  const double dx = p.x - c.x;
  const double dy = p.y - c.y;
  return Point(c.x + (dx * cosA - dy * sinA), c.y + (dx * sinA + dy * cosA));
}

}  // namespace lumo::math
