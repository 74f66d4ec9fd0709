/*
 * Computes a triangle's unit normal as the normalised cross product of two successive edges.
 */
#include "lumo/geometry/TriangleNormal.h"

#include <cmath>

namespace lumo::math {

std::array<double, 3> TriangleNormal(const Point3& p0, const Point3& p1, const Point3& p2) {
  const Point3 e1 = p1 - p0;
  const Point3 e2 = p2 - p1;
  // For (0,0,0), (1,0,0), (0,1,0): e1 = (1,0,0), e2 = (-1,1,0), n = (0,0,1).
  std::array<double, 3> n{e1.y() * e2.z() - e1.z() * e2.y(), e1.z() * e2.x() - e1.x() * e2.z(),
                          e1.x() * e2.y() - e1.y() * e2.x()};
  const double squared = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
  // A degenerate triangle gives a zero cross product, returned as is rather than divided by zero.
  if (squared > 0.0) {
    const double length = std::sqrt(squared);
    for (double& component : n) component /= length;
  }
  return n;
}

}  // namespace lumo::math
