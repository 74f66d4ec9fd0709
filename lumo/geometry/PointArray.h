#pragma once

#include <vector>

#include "lumo/geometry/Point.h"

namespace lumo::math {

// A growable array of points.
class PointArray : public std::vector<Point> {
 public:
  using std::vector<Point>::vector;
  PointArray() = default;
  PointArray(const PointArray&) = default;
  PointArray(PointArray&&) = default;
  PointArray& operator=(const PointArray&) = default;
  PointArray& operator=(PointArray&&) = default;
  virtual ~PointArray() = default;

  // Signed area (mm^2) of a closed ring (last point repeating the first): positive when it runs
  // clockwise, negative when counter-clockwise, 0 for fewer than 4 points.
  double GetArea() const;
};

}  // namespace lumo::math
