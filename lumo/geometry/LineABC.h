#pragma once

#include "lumo/geometry/ABC.h"
#include "lumo/geometry/Point.h"

namespace lumo::math {

// Base of the line in normal form.
class ABCd : public lumo::ABC<double> {
 public:
  ABCd() = default;
  ABCd(double a, double b, double c) : ABC<double>(a, b, c) {}
};

// The infinite line a*x + b*y + c = 0 with (a, b) the unit normal to the left of its direction
// (b, -a). A degenerate line has a = b = c = 0.
class LineABC : public ABCd {
 public:
  LineABC() = default;
  LineABC(double a, double b, double c) : ABCd(a, b, c) {}
  // The line from p1 towards p2; degenerate when the points coincide within the tolerance.
  LineABC(const Point& p1, const Point& p2);
  // The line through p in the direction angle (radians).
  LineABC(const Point& p, double angle);

  // Both: a, b and c each within the library tolerance.
  virtual bool IsEqual(const LineABC& other) const;
  virtual bool IsSameLine(const LineABC& other) const;

  // Foot of the perpendicular from p; p itself for a degenerate line.
  Point Project(const Point& p) const;
};

// Intersection of two infinite lines into out; 0 when they are parallel (out untouched), else 1.
int Intersect(const LineABC& l0, const LineABC& l1, Point& out);

}  // namespace lumo::math
