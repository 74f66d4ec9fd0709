#pragma once

#include <vector>

#include "lumo/geometry/PolyArray.h"
#include "lumo/geometry/Triangle.h"

namespace lumo::math {

// Constrained Delaunay triangulation of a planar face: the outer outline minus the holes. Every ring
// is passed closed and straight (discretised); its last vertex is dropped before triangulation, and
// holes that then enclose no area (fewer than three points, or all on one line) are skipped. Replaces the
// contents of triangles with the result, corners counter-clockwise, and returns their number; an empty outer
// outline or a face that cannot be triangulated gives 0 and an empty list.
int Triangulate(const Poly& outer, const PolyArray& holes, std::vector<Triangle>& triangles);

}  // namespace lumo::math
