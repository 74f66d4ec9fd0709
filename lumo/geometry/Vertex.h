#pragma once

#include "lumo/geometry/Point.h"

namespace lumo::math {

// One vertex of an outline: where a straight segment (kind 0) or a circular arc (kind 2) ends.
class Vertex {
 public:
  static constexpr int kStraight = 0;
  static constexpr int kArc = 2;

  Vertex() = default;
  Vertex(int kind, const Point& point, const Point& center, double radius)
      : kind(kind), point(point), center(center), radius(radius) {}
  Vertex(const Vertex&) = default;
  Vertex& operator=(const Vertex&) = default;
  virtual ~Vertex() = default;

  static Vertex Straight(const Point& point) { return Vertex(kStraight, point, Point(), 0.0); }
  static Vertex ArcTo(const Point& point, const Point& center, double radius) {
    return Vertex(kArc, point, center, radius);
  }

  bool IsArc() const { return kind == kArc; }

  int kind = kStraight;
  Point point;
  // Centre (mm) of the arc of an arc vertex; (0, 0) for a straight vertex.
  Point center;
  // Signed radius (mm) of the arc: positive counter-clockwise, negative clockwise; 0 when straight.
  double radius = 0.0;
};

}  // namespace lumo::math
