/*
 * Computes the signed area of a closed point ring by a trapezoid sum over its edges.
 */
#include "lumo/geometry/PointArray.h"

#include <cstddef>

namespace lumo::math {

double PointArray::GetArea() const {
  if (size() < 4) return 0.0;
  double sum = 0.0;
  for (std::size_t i = 0; i + 1 < size(); ++i) {
    const Point& p = (*this)[i];
    const Point& q = (*this)[i + 1];
    // A unit square run counter-clockwise sums to -2, giving -1.
    sum += (p.y - q.y) * (p.x + q.x);
  }
  return 0.5 * sum;
}

}  // namespace lumo::math
