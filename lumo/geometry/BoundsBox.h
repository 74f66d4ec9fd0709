#pragma once

#include <Eigen/Core>

#include "lumo/geometry/Point3.h"

namespace lumo::math {

// Axis-aligned box (mm). A new box is empty (min above max on every axis) and not valid; the first
// point added sets both corners.
class BoundsBox {
 public:
  EIGEN_MAKE_ALIGNED_OPERATOR_NEW

  BoundsBox() = default;
  BoundsBox(const BoundsBox&) = default;
  BoundsBox& operator=(const BoundsBox&) = default;
  virtual ~BoundsBox() = default;

  // Lowers min and raises max on each axis as needed to hold the point.
  BoundsBox& Extend(double x, double y, double z);
  BoundsBox& Extend(const Point3& p);

  // True when on every axis max is greater than min or within the library tolerance of it.
  bool IsValid() const;

  Point3 min{999999999.0, 999999999.0, 999999999.0};
  Point3 max{-999999999.0, -999999999.0, -999999999.0};
};

}  // namespace lumo::math
