// Poly::RoundCorner: fillets a corner of an outline with a tangent arc.
#include <cmath>
#include <iterator>

#include "lumo/geometry/Intersect.h"
#include "lumo/geometry/Line.h"
#include "lumo/geometry/LineABC.h"
#include "lumo/geometry/Numeric.h"
#include "lumo/geometry/PlanarMath.h"
#include "lumo/geometry/Poly.h"

namespace lumo::math {

void Poly::RoundCorner(const Point& corner, double r) {
  if (size() < 3 || std::fabs(r) < kEpsilon) return;
  const bool closed = IsClosed();
  // The walk goes on with each vertex's successor as it is after handling it, so an inserted arc is
  // visited (and skipped, being an arc) next.
  for (auto it = begin(); it != end(); ++it) {
    Vertex& v = *it;
    if (!(IsEqual(v.point.x, corner.x) && IsEqual(v.point.y, corner.y))) continue;
    const bool first = it == begin();
    const auto successor = std::next(it);
    if ((first && !closed) || successor == end()) continue;
    const Point c = v.point;
    // The corner of a closed outline at its start is entered from the vertex before the closing one.
    const Point p = first ? std::prev(end(), 2)->point : std::prev(it)->point;
    const Point n = successor->point;
    if (v.IsArc()) continue;

    const Line incoming(p, c);
    const Line outgoing(c, n);
    if (!(Distance(p, c) >= r + kEpsilon && Distance(c, n) >= r + kEpsilon)) continue;
    const LineABC incomingLine(p, c);
    const int side = Sign(incomingLine.a * n.x + incomingLine.b * n.y + incomingLine.c);
    if (side == 0) continue;
    // A left turn gets a counter-clockwise fillet, a right turn a clockwise one.
    const double signedRadius = side > 0 ? std::fabs(r) : -std::fabs(r);
    Point center;
    if (Intersect(incoming.GetOffset(signedRadius), outgoing.GetOffset(signedRadius), center) == 0) continue;
    const Point tangentIn = incoming.Project(center);
    const Point tangentOut = outgoing.Project(center);
    const Vertex fillet = Vertex::ArcTo(tangentOut, center, signedRadius);
    if (first) {
      v.point = tangentOut;
      back().point = tangentIn;
      push_back(fillet);
    } else {
      v.point = tangentIn;
      insert(successor, fillet);
    }
  }
}

}  // namespace lumo::math
