#pragma once

namespace lumo::math {

class Line;
class Point;
class Rect;

// Abstract base of the planar entities (mm, radians, counter-clockwise from +x).
// GetRect returns a Rect: include "lumo/geometry/Rect.h" to call it.
class Entity {
 public:
  // 1 point, 2 line, 3 arc.
  virtual int GetType() const = 0;
  // The bounding rectangle.
  virtual Rect GetRect() const = 0;
  virtual void Move(double dx, double dy) = 0;
  // Mirrors in the infinite line through the axis's end points.
  virtual void Mirror(const Line& axis) = 0;
  // Scales about a centre by sx along x and sy along y.
  virtual void Scale(const Point& center, double sx, double sy) = 0;
  // Rotates counter-clockwise about a centre by an angle (radians).
  virtual void Rotate(const Point& center, double angle) = 0;
  virtual ~Entity() = default;

 protected:
  Entity() = default;
  Entity(const Entity&) = default;
  Entity& operator=(const Entity&) = default;
};

}  // namespace lumo::math
