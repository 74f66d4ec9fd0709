/*
 * Implements the point entity: Move and Scale change x and y directly, Mirror and Rotate use
 * PlanarMath, and the bounding rectangle collapses onto the point.
 */
#include "lumo/geometry/Point.h"

#include "lumo/geometry/PlanarMath.h"
#include "lumo/geometry/Rect.h"

namespace lumo::math {

int Point::GetType() const { return 1; }

Rect Point::GetRect() const { return Rect(*this, *this); }

void Point::Move(double dx, double dy) {
  x += dx;
  y += dy;
}

void Point::Mirror(const Line& axis) { *this = MirrorPoint(axis, *this); }

void Point::Scale(const Point& center, double sx, double sy) {
  x = center.x + (x - center.x) * sx;
  y = center.y + (y - center.y) * sy;
}

void Point::Rotate(const Point& center, double angle) { *this = RotatePoint(center, *this, angle); }

}  // namespace lumo::math
