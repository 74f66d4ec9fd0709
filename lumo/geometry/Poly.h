#pragma once

#include <list>

#include "lumo/geometry/Vertex.h"

namespace lumo::math {

// Most straight pieces that Discretize cuts one arc into. The sample catalogue's outlines need at
// most 44 for an arc, a miniature tool with a large neck fillet (0.1 mm cutter, 2 mm fillet) about
// 110; the cap bounds the work of an outline whose radius is absurd against its tolerance.
constexpr int kMaxArcPieces = 4096;

class Line;
class PointArray;
struct PolygonWithHoles;

// An outline in the plane (mm): vertices in order of travel, each reached by a straight segment or a
// circular arc; the first vertex is the starting point. The Poly is closed when its first and last
// points coincide within the library tolerance.
class Poly : public std::list<Vertex> {
 public:
  Poly() = default;
  Poly(const Poly&) = default;
  Poly(Poly&&) = default;
  Poly& operator=(const Poly&) = default;
  Poly& operator=(Poly&&) = default;
  virtual ~Poly() = default;

  // Appends a straight vertex ending at point.
  void AddPoint(const Point& point);
  // Appends an arc vertex ending at point about center with a signed radius (positive
  // counter-clockwise); the previous point is not checked against the circle.
  void AddArc(const Point& point, const Point& center, double radius);
  // Removes every vertex and resets discretized and tolerance.
  void Clear();
  // Becomes a copy of other, flags included.
  void Copy(const Poly& other);
  // Replaces points by every vertex's end point in order; returns their number.
  int GetPoints(PointArray& points) const;
  // Replaces the polygon's rings by this outline's end points as the outer ring, without holes.
  void GetPolygon(PolygonWithHoles& polygon) const;

  bool IsClosed() const;

  void Move(double dx, double dy);
  // Mirrors in the axis's infinite line; arcs change their direction.
  void Mirror(const Line& axis);
  // Rotates counter-clockwise about center by angle (radians).
  void Rotate(const Point& center, double angle);

  // Drops vertices closer than tolerance (mm) to the last kept one, and straight vertices within
  // tolerance of the chord that skips them; a closed outline stays closed.
  void Simplify(double tolerance);
  // The same outline travelled the other way.
  void Reverse();
  // Replaces every straight corner at corner by a tangent arc of radius |radius| (mm) when both legs
  // are longer than the radius; the open ends of an open outline are never rounded.
  void RoundCorner(const Point& corner, double radius);
  // Replaces every arc by straight vertices whose chords deviate from it by at most tolerance (mm);
  // a tolerance below the library tolerance changes nothing. The end point of each arc is kept.
  // An arc that would need more than kMaxArcPieces pieces becomes a straight vertex at its end
  // point, and the result is false; otherwise true.
  bool Discretize(double tolerance);
  // Reverses the outline unless it is closed and already runs counter-clockwise.
  void MakeCounterClockwise();

  // True when the Poly is known to hold only straight vertices produced with tolerance.
  bool discretized = false;
  // The chord tolerance (mm) that discretized refers to.
  double tolerance = 0.0;
};

}  // namespace lumo::math
