#pragma once

#include "lumo/geometry/Point.h"

namespace lumo::math {

// Bounding rectangle: topLeft holds the smallest x and the largest y, bottomRight the largest x and
// the smallest y (y up).
class Rect {
 public:
  Rect() = default;
  Rect(const Point& topLeft, const Point& bottomRight) : topLeft(topLeft), bottomRight(bottomRight) {}
  Rect(const Rect&) = default;
  Rect& operator=(const Rect&) = default;
  virtual ~Rect() = default;

  Point topLeft;
  Point bottomRight;
};

}  // namespace lumo::math
