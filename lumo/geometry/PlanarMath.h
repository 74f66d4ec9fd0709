#pragma once

#include "lumo/geometry/Point.h"

namespace lumo::math {

class Line;

// Distance between two points (mm); 0 when they coincide within the library tolerance.
double Distance(const Point& p, const Point& q);

// Direction angle from p to q in radians, counter-clockwise from +x, in [0, 2 pi); a direction to the
// right that drops less than the library tolerance below p stays the tiny negative atan value rather
// than jumping to nearly 2 pi.
double Angle(const Point& p, const Point& q);

// Brings an arc's angles (radians) to 0 <= start < 2 pi and start < end <= start + 2 pi;
// equal angles become a full circle. Non-finite angles are left as they are.
void NormalizeAngles(double& start, double& end);

// Mirror image of p in the infinite line through the axis's end points.
Point MirrorPoint(const Line& axis, const Point& p);

// p rotated counter-clockwise about c by angle (radians).
Point RotatePoint(const Point& c, const Point& p, double angle);

}  // namespace lumo::math
