#pragma once
// Small readers of meshes shared by the solid tests.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "lumo/geometry/STLObject.h"

namespace meshtest {

inline std::vector<lumo::util::STLFacet> FacetsOf(const lumo::util::STLObject& mesh) {
  return {mesh.facets.begin(), mesh.facets.end()};
}

inline double RadiusOf(const lumo::math::Point3& p) { return std::hypot(p.x(), p.y()); }

inline bool AllAtHeight(const lumo::util::STLFacet& f, double z) {
  return std::all_of(std::begin(f.vertices), std::end(f.vertices),
                     [z](const auto& v) { return std::fabs(v.z() - z) < 1e-9; });
}

inline bool HasZeroNormal(const lumo::util::STLFacet& f) {
  return f.normal[0] == 0 && f.normal[1] == 0 && f.normal[2] == 0;
}

// A flat fan or ring at height z facing up (+1) or down (-1): how many facets, and the radii they span.
struct FlatFaces {
  std::size_t count = 0;
  double minRadius = 1e300, maxRadius = 0;
};

inline FlatFaces FlatFacesAt(const lumo::util::STLObject& mesh, double z, double facing) {
  FlatFaces faces;
  for (const auto& f : mesh.facets) {
    if (!AllAtHeight(f, z) || std::fabs(f.normal[2] - facing) > 1e-9) continue;
    ++faces.count;
    for (const auto& v : f.vertices) {
      faces.minRadius = std::min(faces.minRadius, RadiusOf(v));
      faces.maxRadius = std::max(faces.maxRadius, RadiusOf(v));
    }
  }
  return faces;
}

}  // namespace meshtest
