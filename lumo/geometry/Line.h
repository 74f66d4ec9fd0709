#pragma once

#include "lumo/geometry/Point.h"
#include "lumo/geometry/Rect.h"

namespace lumo::math {

// A segment from start to end (mm).
class Line : public Entity {
 public:
  Line() = default;
  Line(const Point& start, const Point& end) : start(start), end(end) {}
  Line(const Line&) = default;
  Line& operator=(const Line&) = default;

  // From Entity
  int GetType() const override;
  Rect GetRect() const override;
  void Move(double dx, double dy) override;
  void Mirror(const Line& axis) override;
  void Scale(const Point& center, double sx, double sy) override;
  void Rotate(const Point& center, double angle) override;

  // Foot of the perpendicular from p on the infinite line; p itself for a degenerate line.
  Point Project(const Point& p) const;
  // True when p lies on the segment within the library tolerance.
  bool IsOn(const Point& p) const;
  // Moves the line sideways by d (mm), positive to the left of its direction.
  void Offset(double d);
  // The line moved sideways by d, this one unchanged.
  Line GetOffset(double d) const;

  Point start;
  Point end;
};

}  // namespace lumo::math
