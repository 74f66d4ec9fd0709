#pragma once

#include <vector>

#include "lumo/geometry/Poly.h"

namespace lumo::math {

// A list of outlines: the holes of a face, the parts of a tool.
class PolyArray : public std::vector<Poly> {
 public:
  using std::vector<Poly>::vector;
  PolyArray() = default;
  PolyArray(const PolyArray&) = default;
  PolyArray(PolyArray&&) = default;
  PolyArray& operator=(const PolyArray&) = default;
  PolyArray& operator=(PolyArray&&) = default;
  virtual ~PolyArray() = default;
};

}  // namespace lumo::math
