/*
 * Component-wise tolerant comparison of three-dimensional sizes.
 */
#include "lumo/geometry/Size3.h"

#include "lumo/geometry/Numeric.h"

namespace lumo::math {

bool Size3::IsEqual(const Size3& other) const {
  // Qualified, since the member IsEqual hides the free one of the namespace.
  return math::IsEqual(x, other.x) && math::IsEqual(y, other.y) && math::IsEqual(z, other.z);
}

}  // namespace lumo::math
