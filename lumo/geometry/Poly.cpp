/*
 * Edits, transforms and reshapes an outline kept as a list of vertices, each ending a straight or
 * arc segment from its predecessor. Simplify and Reverse build a new list and assign it to the
 * base list, leaving discretized and tolerance as they were; MakeCounterClockwise measures
 * orientation on a discretized copy.
 */
#include "lumo/geometry/Poly.h"

#include <cmath>
#include <iterator>

#include "lumo/geometry/Line.h"
#include "lumo/geometry/Numeric.h"
#include "lumo/geometry/PlanarMath.h"
#include "lumo/geometry/PointArray.h"
#include "lumo/geometry/PolygonWithHoles.h"

namespace lumo::math {

namespace {

bool Coincide(const Point& a, const Point& b) { return IsEqual(a.x, b.x) && IsEqual(a.y, b.y); }

}  // namespace

void Poly::AddPoint(const Point& point) { push_back(Vertex::Straight(point)); }

void Poly::AddArc(const Point& point, const Point& center, double radius) {
  push_back(Vertex::ArcTo(point, center, radius));
}

void Poly::Clear() {
  clear();
  discretized = false;
  tolerance = 0.0;
}

void Poly::Copy(const Poly& other) {
  // Without this guard Clear would empty other before its vertices are inserted.
  if (&other == this) return;
  Clear();
  discretized = other.discretized;
  tolerance = other.tolerance;
  insert(end(), other.begin(), other.end());
}

int Poly::GetPoints(PointArray& points) const {
  points.clear();
  points.reserve(size());
  for (const Vertex& v : *this) points.push_back(v.point);
  return static_cast<int>(points.size());
}

void Poly::GetPolygon(PolygonWithHoles& polygon) const {
  polygon.holes.clear();
  GetPoints(polygon.outer);
}

bool Poly::IsClosed() const { return !empty() && Coincide(front().point, back().point); }

void Poly::Move(double dx, double dy) {
  for (Vertex& v : *this) {
    v.point.Move(dx, dy);
    if (v.IsArc()) v.center.Move(dx, dy);
  }
}

void Poly::Mirror(const Line& axis) {
  for (Vertex& v : *this) {
    v.point.Mirror(axis);
    if (v.IsArc()) {
      v.center.Mirror(axis);
      // A reflection reverses the turning sense, so the signed radius changes sign.
      v.radius = -v.radius;
    }
  }
}

void Poly::Rotate(const Point& center, double angle) {
  for (Vertex& v : *this) {
    v.point.Rotate(center, angle);
    if (v.IsArc()) v.center.Rotate(center, angle);
  }
}

void Poly::Simplify(double tol) {
  if (size() < 3) return;
  const bool closed = IsClosed();
  // The first vertex is always kept; later ones are measured against the last kept vertex.
  std::list<Vertex> result{front()};
  for (auto it = std::next(begin()); it != end(); ++it) {
    const Vertex& kept = result.back();
    const Vertex& v = *it;
    const auto successor = std::next(it);
    if (Distance(kept.point, v.point) < tol) continue;
    // Only a straight vertex followed by a straight one is chord-tested, since dropping one next
    // to an arc would reshape that arc.
    if (successor != end() && !v.IsArc() && !successor->IsArc()) {
      const Point foot = Line(kept.point, successor->point).Project(v.point);
      if (Distance(v.point, foot) < tol) continue;
    }
    result.push_back(v);
  }
  // When the closing vertex was dropped as too near, a straight vertex at the start point closes
  // the outline again.
  if (closed && !Coincide(result.front().point, result.back().point)) {
    result.push_back(Vertex::Straight(result.front().point));
  }
  static_cast<std::list<Vertex>&>(*this) = std::move(result);
  // Dropped neighbours may leave an arc's radius off its centre-to-end distance: take the distance.
  for (auto it = std::next(begin()); it != end(); ++it) {
    if (!it->IsArc()) continue;
    const double distance = Distance(it->center, it->point);
    if (!IsEqual(std::fabs(it->radius), distance)) it->radius = Sign(it->radius) * distance;
  }
}

void Poly::Reverse() {
  if (empty()) return;
  // Each vertex ends its segment, so the reversed segment to the previous point takes this
  // vertex's kind, centre and negated radius: [A, arc to B about C with r] becomes [B, arc to A
  // about C with -r].
  std::list<Vertex> result{Vertex::Straight(back().point)};
  for (auto it = rbegin(); std::next(it) != rend(); ++it) {
    const Point& previousPoint = std::next(it)->point;
    if (it->IsArc()) {
      result.push_back(Vertex::ArcTo(previousPoint, it->center, -it->radius));
    } else {
      result.push_back(Vertex::Straight(previousPoint));
    }
  }
  static_cast<std::list<Vertex>&>(*this) = std::move(result);
}

void Poly::MakeCounterClockwise() {
  if (!empty() && IsClosed()) {
    Poly copy;
    copy.Copy(*this);
    if (!copy.discretized) {
      copy.Discretize(0.01);
      copy.discretized = true;
      copy.tolerance = 0.01;
    }
    PolygonWithHoles polygon;
    copy.GetPolygon(polygon);
    // GetArea is positive for clockwise rings, so a negative sum means already counter-clockwise;
    // open and empty outlines fall through to Reverse.
    double area = polygon.outer.GetArea();
    for (const PointArray& hole : polygon.holes) area += hole.GetArea();
    if (area < 0.0) return;
  }
  Reverse();
}

}  // namespace lumo::math
