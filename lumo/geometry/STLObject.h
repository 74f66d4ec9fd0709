#pragma once

#include <string>
#include <vector>

#include "lumo/geometry/BoundsBox.h"
#include "lumo/geometry/Point3.h"
#include "lumo/geometry/STLFacet.h"
#include "lumo/geometry/STLReader.h"
#include "lumo/geometry/Size3.h"

namespace lumo::util {

// An in-memory triangle mesh (mm): facets in the order they were added.
class STLObject : public STLReader {
 public:
  STLObject() = default;
  STLObject(const STLObject&) = default;
  STLObject(STLObject&&) = default;
  STLObject& operator=(const STLObject&) = default;
  STLObject& operator=(STLObject&&) = default;
  ~STLObject() override = default;

  // Appends a copy of the facet.
  void PushFacet(const STLFacet& facet);
  // From STLReader: appends a copy of the facet and returns false.
  bool AddFacet(const STLFacet& facet) override;

  // Moves every corner by offset (mm); normals are unchanged.
  void Move(const lumo::math::Size3& offset);
  // Rotates every corner about center by angles (radians about X, Y, Z; first about Y, then X, then
  // Z) and recomputes each normal from its rotated corners.
  void Rotate(const lumo::math::Point3& center, const lumo::math::Size3& angles);
  // The box of every corner; the empty (invalid) box for a mesh without facets.
  lumo::math::BoundsBox GetBoundsBox() const;

  std::string name;
  std::vector<STLFacet> facets;
};

}  // namespace lumo::util
