#pragma once

#include "lumo/geometry/XYZ.h"

namespace lumo::math {

// A size, an offset, a set of scale factors or a set of rotation angles (radians) in three dimensions.
class Size3 : public lumo::XYZ<double> {
 public:
  Size3() = default;
  Size3(double x, double y, double z) : XYZ<double>(x, y, z) {}

  // True when each component is within the library tolerance of the other's.
  virtual bool IsEqual(const Size3& other) const;
};

}  // namespace lumo::math
