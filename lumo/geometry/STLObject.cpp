/*
 * Keeps a triangle mesh's facets and moves, rotates and bounds them corner by corner.
 */
#include "lumo/geometry/STLObject.h"

#include "lumo/geometry/TriangleNormal.h"

namespace lumo::util {

void STLObject::PushFacet(const STLFacet& facet) { facets.push_back(facet); }

bool STLObject::AddFacet(const STLFacet& facet) {
  PushFacet(facet);
  // False tells a facet source to keep going, so every facet offered is kept.
  return false;
}

void STLObject::Move(const lumo::math::Size3& offset) {
  for (STLFacet& facet : facets) {
    // A translation keeps each normal's direction, so normals are left alone.
    for (lumo::math::Point3& corner : facet.vertices) corner.Move(offset);
  }
}

void STLObject::Rotate(const lumo::math::Point3& center, const lumo::math::Size3& angles) {
  for (STLFacet& facet : facets) {
    for (lumo::math::Point3& corner : facet.vertices) corner.Rotate(center, angles);
    // Rotation turns the normals too, so each is recomputed from its rotated corners.
    facet.normal = lumo::math::TriangleNormal(facet.vertices[0], facet.vertices[1], facet.vertices[2]);
  }
}

lumo::math::BoundsBox STLObject::GetBoundsBox() const {
  lumo::math::BoundsBox box;
  for (const STLFacet& facet : facets) {
    for (const lumo::math::Point3& corner : facet.vertices) box.Extend(corner);
  }
  return box;
}

}  // namespace lumo::util
