#pragma once

#include <array>

#include <Eigen/Core>

#include "lumo/geometry/Point3.h"

namespace lumo::util {

// One triangle of a mesh (mm): corners counter-clockwise seen from the side the unit normal points
// to; the normal is (0, 0, 0) for a degenerate triangle.
class STLFacet {
 public:
  EIGEN_MAKE_ALIGNED_OPERATOR_NEW

  STLFacet() = default;
  // Corners p0, p1, p2 in this order, normal from lumo::math::TriangleNormal.
  STLFacet(const lumo::math::Point3& p0, const lumo::math::Point3& p1, const lumo::math::Point3& p2);
  STLFacet(const STLFacet&) = default;
  STLFacet& operator=(const STLFacet&) = default;
  virtual ~STLFacet() = default;

  std::array<lumo::math::Point3, 3> vertices;
  std::array<double, 3> normal{0.0, 0.0, 0.0};
};

}  // namespace lumo::util
