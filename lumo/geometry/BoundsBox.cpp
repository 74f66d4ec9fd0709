#include "lumo/geometry/BoundsBox.h"

#include "lumo/geometry/Numeric.h"

namespace lumo::math {

namespace {

// Widens the interval [low, high] to hold v; two tests, so a first value sets both ends.
void ExtendAxis(double& low, double& high, double v) {
  if (v < low) low = v;
  if (v > high) high = v;
}

bool AxisValid(double low, double high) { return high > low || IsEqual(high, low); }

}  // namespace

BoundsBox& BoundsBox::Extend(double x, double y, double z) {
  ExtendAxis(min.x(), max.x(), x);
  ExtendAxis(min.y(), max.y(), y);
  ExtendAxis(min.z(), max.z(), z);
  return *this;
}

BoundsBox& BoundsBox::Extend(const Point3& p) { return Extend(p.x(), p.y(), p.z()); }

bool BoundsBox::IsValid() const {
  return AxisValid(min.x(), max.x()) && AxisValid(min.y(), max.y()) && AxisValid(min.z(), max.z());
}

}  // namespace lumo::math
