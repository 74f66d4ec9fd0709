#pragma once

#include <vector>

#include "lumo/geometry/PointArray.h"

namespace lumo::math {

// A planar polygon as closed rings (last point repeating the first): the outer ring and its holes.
struct PolygonWithHoles {
  PointArray outer;
  std::vector<PointArray> holes;
};

}  // namespace lumo::math
