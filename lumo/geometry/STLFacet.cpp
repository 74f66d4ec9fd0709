/*
 * Builds a mesh triangle from three corners, deriving its unit normal from them.
 */
#include "lumo/geometry/STLFacet.h"

#include "lumo/geometry/TriangleNormal.h"

namespace lumo::util {

STLFacet::STLFacet(const lumo::math::Point3& p0, const lumo::math::Point3& p1, const lumo::math::Point3& p2)
    : vertices{p0, p1, p2}, normal(lumo::math::TriangleNormal(p0, p1, p2)) {}

}  // namespace lumo::util
