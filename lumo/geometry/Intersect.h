#pragma once

#include "lumo/geometry/Arc.h"
#include "lumo/geometry/Line.h"
#include "lumo/geometry/LineABC.h"
#include "lumo/geometry/Point.h"

namespace lumo::math {

// Intersections of lines and circles. Each writes only the coordinates of the result points and
// leaves the points beyond the returned count untouched.

// The infinite lines through each segment's end points; 0 when they are parallel, else 1.
int Intersect(const Line& l0, const Line& l1, Point& out);

// The infinite line against the arc's whole circle: 0, 1 (touching) or 2 points. For a positive
// radius the first point is the one further along the line's direction; a negative radius reverses
// the order.
int Intersect(const LineABC& line, const Arc& arc, Point& out1, Point& out2);

// The infinite line through the segment's end points against the arc's whole circle.
int Intersect(const Line& line, const Arc& arc, Point& out1, Point& out2);

// The points where the segment itself meets the arc itself, in the order of the line-circle points.
int IntersectSegmentArc(const Line& line, const Arc& arc, Point& out1, Point& out2);

}  // namespace lumo::math
