#pragma once

namespace lumo::math {

class BoundsBox;
class Point3;
class Size3;

// Abstract base of the three-dimensional entities.
class Entity3 {
 public:
  virtual int GetType() const = 0;
  virtual BoundsBox GetBoundsBox() const = 0;
  // Moves by an offset (mm).
  virtual void Move(const Size3& offset) = 0;
  // Rotates about a centre by angles about the X, Y and Z axes (radians).
  virtual void Rotate(const Point3& center, const Size3& angles) = 0;
  // Scales about a centre by a factor per axis.
  virtual void Scale(const Point3& center, const Size3& factors) = 0;
  virtual ~Entity3() = default;

 protected:
  Entity3() = default;
  Entity3(const Entity3&) = default;
  Entity3& operator=(const Entity3&) = default;
};

}  // namespace lumo::math
