#pragma once

#include <array>

#include "lumo/geometry/Point3.h"

namespace lumo::math {

// Unit normal of the triangle p0, p1, p2: the direction of (p1 - p0) x (p2 - p1), seen from which
// the corners run counter-clockwise; the zero vector for a degenerate triangle.
std::array<double, 3> TriangleNormal(const Point3& p0, const Point3& p1, const Point3& p2);

}  // namespace lumo::math
