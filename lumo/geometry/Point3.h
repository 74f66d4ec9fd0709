#pragma once

#include <Eigen/Core>

#include "lumo/geometry/Entity3.h"
#include "lumo/geometry/Size3.h"

namespace lumo::math {

// A point in space (mm) on Eigen's fixed-size 3-vector: x(), y() and z() are its coordinates.
// GetBoundsBox returns a BoundsBox: include "lumo/geometry/BoundsBox.h" to call it.
class Point3 : public Entity3, public Eigen::Matrix<double, 3, 1> {
 public:
  using Vector = Eigen::Matrix<double, 3, 1>;

  EIGEN_MAKE_ALIGNED_OPERATOR_NEW

  Point3() : Vector(0.0, 0.0, 0.0) {}
  Point3(double x, double y, double z) : Vector(x, y, z) {}
  template <typename OtherDerived>
  Point3(const Eigen::MatrixBase<OtherDerived>& other) : Vector(other) {}
  Point3(const Point3&) = default;
  Point3& operator=(const Point3&) = default;
  template <typename OtherDerived>
  Point3& operator=(const Eigen::MatrixBase<OtherDerived>& other) {
    Vector::operator=(other);
    return *this;
  }

  // Adds another 3-vector component by component.
  Point3& operator+=(const Vector& other);
  // Component-wise difference of this point and another.
  Point3 operator-(const Point3& other) const;
  using Vector::operator-;
  // Each component divided by d.
  Point3 operator/(double d) const;

  // True when each component is within the library tolerance of the other point's.
  bool IsEqual(const Point3& other) const;

  // From Entity3
  int GetType() const override;
  BoundsBox GetBoundsBox() const override;
  void Move(const Size3& offset) override;
  // Replaces the point by RotatePoint3(center, *this, angles).
  void Rotate(const Point3& center, const Size3& angles) override;
  // Each coordinate becomes center + (coordinate - center) * factor of that axis.
  void Scale(const Point3& center, const Size3& factors) override;
};

// Rotates p about center by the angles (radians) about X, Y and Z: first about Y, then about X, then
// about Z, each right-handed; computed with the quaternion qz * qx * qy.
Point3 RotatePoint3(const Point3& center, const Point3& p, const Size3& angles);

}  // namespace lumo::math
