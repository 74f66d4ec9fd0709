#pragma once

#include <array>

#include "lumo/geometry/Point.h"

namespace lumo::math {

// One triangle of the plane (mm), its corners counter-clockwise.
class Triangle {
 public:
  Triangle() = default;
  Triangle(const Point& p0, const Point& p1, const Point& p2) : points{p0, p1, p2} {}
  Triangle(const Triangle&) = default;
  Triangle& operator=(const Triangle&) = default;
  virtual ~Triangle() = default;

  std::array<Point, 3> points;
};

}  // namespace lumo::math
