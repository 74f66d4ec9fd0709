#pragma once

#include "lumo/geometry/Numeric.h"
#include "lumo/geometry/Point.h"
#include "lumo/geometry/Rect.h"

namespace lumo::math {

class PointArray;

// A circular arc (mm, radians). The arc is the counter-clockwise sweep from startAngle to endAngle;
// the sign of radius is the direction of travel: positive from startAngle to endAngle, negative
// (clockwise) from endAngle to startAngle.
class Arc : public Entity {
 public:
  Arc() = default;
  Arc(const Point& center, double radius, double startAngle, double endAngle)
      : center(center), radius(radius), startAngle(startAngle), endAngle(endAngle) {}
  Arc(const Arc&) = default;
  Arc& operator=(const Arc&) = default;

  // From Entity
  int GetType() const override;
  Rect GetRect() const override;
  void Move(double dx, double dy) override;
  void Mirror(const Line& axis) override;
  // With unequal factors the result is the circular arc through the scaled start, middle and end.
  void Scale(const Point& center, double sx, double sy) override;
  void Rotate(const Point& center, double angle) override;

  // True when the sweep is 2 pi within the library tolerance.
  bool IsFullCircle() const;
  // Where travel starts (at startAngle for a positive radius, else at endAngle) and ends.
  Point GetStartPoint() const;
  Point GetEndPoint() const;
  // True when p lies on the arc within the library tolerance.
  bool IsOn(const Point& p) const;
  // Replaces points by the arc cut into straight pieces within the chord tolerance (mm), start
  // point first; returns the number of points.
  int GetPoints(double tolerance, PointArray& points) const;

  Point center;
  double radius = 0.0;
  double startAngle = 0.0;
  double endAngle = kTwoPi;
};

// Fills out with the full circle through three points, its radius negative when p0 -> p1 -> p2 turns
// clockwise. Returns 0, or 1 when two points coincide or all three are collinear (out unchanged).
int CircleFrom3Points(const Point& p0, const Point& p1, const Point& p2, Arc& out);

// Fills out with the arc from s through m to e. Returns 0, or 1 on failure (out unchanged).
int ArcFrom3Points(const Point& s, const Point& m, const Point& e, Arc& out);

}  // namespace lumo::math
