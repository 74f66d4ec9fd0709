/*
 * Declares the planar point, an Entity that Line and Arc also hold as end points and centre and
 * transform in place through its methods.
 */
#pragma once

#include "lumo/geometry/Entity.h"

namespace lumo::math {

// A point of the plane (mm).
class Point : public Entity {
 public:
  Point() = default;
  Point(double x, double y) : x(x), y(y) {}
  Point(const Point&) = default;
  Point& operator=(const Point&) = default;

  // From Entity
  int GetType() const override;
  Rect GetRect() const override;
  void Move(double dx, double dy) override;
  void Mirror(const Line& axis) override;
  void Scale(const Point& center, double sx, double sy) override;
  void Rotate(const Point& center, double angle) override;

  double x = 0.0;
  double y = 0.0;
};

}  // namespace lumo::math
