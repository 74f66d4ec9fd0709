/*
 * Implements the spatial point on an Eigen 3-vector. The operators declared here return Point3
 * rather than Eigen expressions. Rotate goes through RotatePoint3, which builds a unit quaternion
 * from the three axis angles and applies it without forming a matrix.
 */
#include "lumo/geometry/Point3.h"

#include <cmath>

#include "lumo/geometry/BoundsBox.h"
#include "lumo/geometry/Numeric.h"

namespace lumo::math {

namespace {

// A quaternion w + x i + y j + z k, used here only for unit rotations.
struct Quaternion {
  double w, x, y, z;
};

// Hamilton product a * b.
Quaternion Multiply(const Quaternion& a, const Quaternion& b) {
  // Not commutative, so the operand order below fixes the order of the axis rotations.
  return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z, a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x};
}

using Vector = Point3::Vector;

Vector Cross(const Vector& a, const Vector& b) {
  return Vector(a.y() * b.z() - a.z() * b.y(), a.z() * b.x() - a.x() * b.z(), a.x() * b.y() - a.y() * b.x());
}

}  // namespace

Point3& Point3::operator+=(const Vector& other) {
  Vector::operator+=(other);
  return *this;
}

Point3 Point3::operator-(const Point3& other) const {
  return Point3(x() - other.x(), y() - other.y(), z() - other.z());
}

Point3 Point3::operator/(double d) const { return Point3(x() / d, y() / d, z() / d); }

bool Point3::IsEqual(const Point3& other) const {
  return math::IsEqual(x(), other.x()) && math::IsEqual(y(), other.y()) && math::IsEqual(z(), other.z());
}

int Point3::GetType() const { return 1; }

// A single point gives min = max, a valid box.
BoundsBox Point3::GetBoundsBox() const {
  BoundsBox box;
  box.Extend(*this);
  return box;
}

void Point3::Move(const Size3& offset) {
  x() += offset.x;
  y() += offset.y;
  z() += offset.z;
}

void Point3::Rotate(const Point3& center, const Size3& angles) {
  *this = RotatePoint3(center, *this, angles);
}

void Point3::Scale(const Point3& center, const Size3& factors) {
  x() = center.x() + (x() - center.x()) * factors.x;
  y() = center.y() + (y() - center.y()) * factors.y;
  z() = center.z() + (z() - center.z()) * factors.z;
}

Point3 RotatePoint3(const Point3& center, const Point3& p, const Size3& angles) {
  // Each axis quaternion uses half its angle, as rotation by q v q* turns by the full angle.
  const Quaternion qx{std::cos(angles.x / 2), std::sin(angles.x / 2), 0.0, 0.0};
  const Quaternion qy{std::cos(angles.y / 2), 0.0, std::sin(angles.y / 2), 0.0};
  const Quaternion qz{std::cos(angles.z / 2), 0.0, 0.0, std::sin(angles.z / 2)};
  // The rightmost factor acts first: Y, then X, then Z.
  const Quaternion q = Multiply(Multiply(qz, qx), qy);

  // v' = v + w t + u x t with t = 2 (u x v), u the vector part of q.
  const Vector u(q.x, q.y, q.z);
  const Vector v = p - center;
  Vector t = Cross(u, v);
  // E.g. z = pi/2 on (1,0,0): t = (0, 2s, 0) with s = sin(pi/4), w t = (0,1,0), u x t = (-1,0,0),
  // so the point becomes (0,1,0).
  t += t;
  const Vector rotated = v + q.w * t + Cross(u, t);
  return Point3(center.x() + rotated.x(), center.y() + rotated.y(), center.z() + rotated.z());
}

}  // namespace lumo::math
