/*
 * Tests for Poly, a sequence of straight or arc vertices with discretized and tolerance flags. The
 * cases cover simplification, reversing, corner rounding, orientation, copying and clearing, and
 * transforms, plus PolyArray storage. Most cases build their input with MakePoly and check the
 * result with ExpectVertices.
 */
#include "lumo/geometry/Poly.h"

#include <gtest/gtest.h>

#include "lumo/geometry/Line.h"
#include "lumo/geometry/Numeric.h"
#include "lumo/geometry/PointArray.h"
#include "lumo/geometry/PolyArray.h"
#include "lumo/geometry/PolygonWithHoles.h"
#include "lumo/geometry/tests/PolyExpect.h"

namespace lumo::math {
namespace {

using testing::ArcTo;
using testing::ExpectedVertex;
using testing::ExpectVertices;
using testing::MakePoly;
using testing::Straight;

// A closed counter-clockwise square whose last vertex repeats the first.
const std::vector<ExpectedVertex> kSquare = {Straight(0, 0), Straight(10, 0), Straight(10, 10),
                                             Straight(0, 10), Straight(0, 0)};

// Simplify drops a vertex that lies within the tolerance of the previous one, or within it of the
// chord between its neighbours. A two-vertex outline is kept whole. In the "arc radius follows its
// end point" case, the end (2, 0) lies 1 from the centre (1, 0), so the radius -1.5 becomes -1.
TEST(Poly, SimplifyDropsShortAndCollinearVertices) {
  struct Case {
    const char* name;
    std::vector<ExpectedVertex> in, out;
  };
  const Case cases[] = {
      {"collinear middle",
       {Straight(0, 0), Straight(1, 0), Straight(2, 0), Straight(2, 1)},
       {Straight(0, 0), Straight(2, 0), Straight(2, 1)}},
      {"short first leg",
       {Straight(0, 0), Straight(0.0005, 0), Straight(1, 0), Straight(1, 1)},
       {Straight(0, 0), Straight(1, 0), Straight(1, 1)}},
      {"two vertices", {Straight(0, 0), Straight(0.0001, 0)}, {Straight(0, 0), Straight(0.0001, 0)}},
      {"closed, on the closing chord",
       {Straight(0, 0), Straight(1, 0), Straight(1, 1), Straight(0, 1), Straight(0, 0.0005), Straight(0, 0)},
       {Straight(0, 0), Straight(1, 0), Straight(1, 1), Straight(0, 1), Straight(0, 0)}},
      // The vertex before the closing arc is kept (the chord test skips arcs); the closing arc then
      // lies within the tolerance of it and is dropped, so the start is appended again.
      {"closed, closing vertex dropped",
       {Straight(0, 0), Straight(10, 0), Straight(10, 10), Straight(0.0005, 0.0003), ArcTo(0, 0, 5, 5, 7)},
       {Straight(0, 0), Straight(10, 0), Straight(10, 10), Straight(0.0005, 0.0003), Straight(0, 0)}},
      // An arc whose end moved off its circle gets the radius of its end point, sign kept.
      {"arc radius follows its end point",
       {Straight(0, 0), ArcTo(2, 0, 1, 0, -1.5), Straight(2, 3)},
       {Straight(0, 0), ArcTo(2, 0, 1, 0, -1), Straight(2, 3)}},
      {"arc vertex within tolerance dropped",
       {Straight(0, 0), Straight(5, 0), ArcTo(5.0002, 0, 5, 1, 1), Straight(5, 5)},
       {Straight(0, 0), Straight(5, 0), Straight(5, 5)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Poly poly = MakePoly(c.in);
    poly.Simplify(0.001);
    ExpectVertices(poly, c.out);
  }
}

// Each arc moves to the vertex at its other end and its radius is negated. The arc from (1, 0) to
// (0, 1) becomes an arc ending at (1, 0) with radius -1, so reversing twice restores the original.
TEST(Poly, ReverseTurnsArcsAround) {
  Poly poly = MakePoly({Straight(0, 0), Straight(1, 0), ArcTo(0, 1, 0, 0, 1)});
  poly.Reverse();
  ExpectVertices(poly, {Straight(0, 1), ArcTo(1, 0, 0, 0, -1), Straight(0, 0)});
  poly.Reverse();
  ExpectVertices(poly, {Straight(0, 0), Straight(1, 0), ArcTo(0, 1, 0, 0, 1)});
  Poly empty;
  empty.Reverse();
  EXPECT_TRUE(empty.empty());
}

// The corner vertex becomes a point |radius| back along the incoming leg, followed by an arc to a
// point |radius| along the outgoing leg. At (10, 0) this gives (8, 0), then an arc to (10, 2) with
// centre (8, 2). The sign of the radius follows the turn, not the input, so -1 at a left turn
// gives +1. Rounding the start of a closed ring moves the ring's start to (2, 0) and closes it
// with the arc. A radius longer than the legs, or a point that is not a vertex, leaves the square
// as it is.
TEST(Poly, RoundCornerFilletsTheSquare) {
  struct Case {
    const char* name;
    Point corner;
    double radius;
    std::vector<ExpectedVertex> out;
  };
  const Case cases[] = {
      {"inner corner",
       {10, 0},
       2,
       {Straight(0, 0), Straight(8, 0), ArcTo(10, 2, 8, 2, 2), Straight(10, 10), Straight(0, 10),
        Straight(0, 0)}},
      {"start corner",
       {0, 0},
       2,
       {Straight(2, 0), Straight(10, 0), Straight(10, 10), Straight(0, 10), Straight(0, 2),
        ArcTo(2, 0, 2, 2, 2)}},
      {"negative radius",
       {10, 10},
       -1,
       {Straight(0, 0), Straight(10, 0), Straight(10, 9), ArcTo(9, 10, 9, 9, 1), Straight(0, 10),
        Straight(0, 0)}},
      {"radius longer than the legs", {10, 0}, 12, kSquare},
      {"no such corner", {5, 5}, 2, kSquare},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Poly poly = MakePoly(kSquare);
    poly.RoundCorner(c.corner, c.radius);
    ExpectVertices(poly, c.out);
  }
}

// A right turn gets a clockwise arc: radius -3 with centre (7, -3). The first and last vertices of
// an open outline are not rounded, and neither is a vertex on a straight run.
TEST(Poly, RoundCornerTurnsClockwiseOnRightTurnsAndSkipsOpenEnds) {
  // A right turn at (10, 0) on the way from (0, 0) down to (10, -10).
  Poly poly = MakePoly({Straight(0, 0), Straight(10, 0), Straight(10, -10)});
  poly.RoundCorner(Point(10, 0), 3);
  ExpectVertices(poly, {Straight(0, 0), Straight(7, 0), ArcTo(10, -3, 7, -3, -3), Straight(10, -10)});
  for (const Point& end : {Point(0, 0), Point(10, -10)}) {
    Poly open = MakePoly({Straight(0, 0), Straight(10, 0), Straight(10, -10)});
    open.RoundCorner(end, 1);
    EXPECT_EQ(open.size(), 3u);
  }
  Poly collinear = MakePoly({Straight(0, 0), Straight(5, 0), Straight(10, 0)});
  collinear.RoundCorner(Point(5, 0), 1);
  EXPECT_EQ(collinear.size(), 3u);
}

// The square goes into polygon.outer with no holes. Its counter-clockwise ring has area -100, and
// the reversed ring has +100. A three-point array that does not repeat its first point gives
// exactly 0.
TEST(PointArray, GetAreaIsNegativeForCounterClockwiseRings) {
  PolygonWithHoles polygon;
  Poly square = MakePoly(kSquare);
  square.GetPolygon(polygon);
  EXPECT_DOUBLE_EQ(polygon.outer.GetArea(), -100);
  EXPECT_TRUE(polygon.holes.empty());
  square.Reverse();
  square.GetPolygon(polygon);
  EXPECT_DOUBLE_EQ(polygon.outer.GetArea(), 100);
  EXPECT_EQ(PointArray({Point(0, 0), Point(1, 0), Point(0, 1)}).GetArea(), 0.0);
}

// A closed counter-clockwise ring stays as it is, while a clockwise ring is reversed into kSquare.
// An open outline is reversed too.
TEST(Poly, MakeCounterClockwiseReversesOnlyClockwiseOrOpenOutlines) {
  Poly ccw = MakePoly(kSquare);
  ccw.MakeCounterClockwise();
  ExpectVertices(ccw, kSquare);
  Poly cw = MakePoly({Straight(0, 0), Straight(0, 10), Straight(10, 10), Straight(10, 0), Straight(0, 0)});
  cw.MakeCounterClockwise();
  ExpectVertices(cw, kSquare);
  Poly open = MakePoly({Straight(0, 0), Straight(10, 0), Straight(10, 10)});
  open.MakeCounterClockwise();
  ExpectVertices(open, {Straight(10, 10), Straight(10, 0), Straight(0, 0)});
  // The orientation is judged on the discretised arcs: this half disc, its arc running below the
  // diameter, is counter-clockwise although its three end points enclose nothing. The flags of the
  // Poly itself are not touched.
  Poly disc = MakePoly({Straight(-1, 0), ArcTo(1, 0, 0, 0, 1), Straight(-1, 0)});
  disc.MakeCounterClockwise();
  ExpectVertices(disc, {Straight(-1, 0), ArcTo(1, 0, 0, 0, 1), Straight(-1, 0)});
  EXPECT_FALSE(disc.discretized);
  EXPECT_EQ(disc.tolerance, 0.0);
}

// Copy replaces the earlier contents and takes both flags, and copying a Poly onto itself keeps
// its two vertices. Clear empties it and resets discretized to false and tolerance to 0. GetPoints
// returns 2 and puts the arc's end (3, 4) at index 1, so the earlier (7, 7) is not kept.
TEST(Poly, CopyAndClearCarryTheFlags) {
  Poly source = MakePoly({Straight(1, 2), ArcTo(3, 4, 2, 3, 1.5)});
  source.discretized = true;
  source.tolerance = 0.01;
  Poly copy = MakePoly({Straight(9, 9)});
  copy.Copy(source);
  EXPECT_TRUE(copy.discretized);
  EXPECT_EQ(copy.tolerance, 0.01);
  ExpectVertices(copy, {Straight(1, 2), ArcTo(3, 4, 2, 3, 1.5)});
  copy.Copy(copy);
  EXPECT_EQ(copy.size(), 2u);
  copy.Clear();
  EXPECT_TRUE(copy.empty());
  EXPECT_FALSE(copy.discretized);
  EXPECT_EQ(copy.tolerance, 0.0);
  PointArray points{Point(7, 7)};
  EXPECT_EQ(source.GetPoints(points), 2);
  EXPECT_EQ(points[1].x, 3);
}

// Move shifts both points and arc centres. A 90° turn about (1, 1) sends (2, 1) to (1, 2) and
// leaves the centre (1, 1) fixed. Mirroring in the y axis negates x and flips the arc's radius to
// -1.
TEST(Poly, TransformsPointsAndArcCentres) {
  Poly poly = MakePoly({Straight(1, 0), ArcTo(0, 1, 0, 0, 1)});
  poly.Move(1, 1);
  ExpectVertices(poly, {Straight(2, 1), ArcTo(1, 2, 1, 1, 1)});
  poly.Rotate(Point(1, 1), kHalfPi);
  ExpectVertices(poly, {Straight(1, 2), ArcTo(0, 1, 1, 1, 1)});
  poly.Mirror(Line(Point(0, 0), Point(0, 1)));
  ExpectVertices(poly, {Straight(-1, 2), ArcTo(0, 1, -1, 1, -1)});
  // Straight vertices keep their (0, 0) centre.
  EXPECT_EQ(poly.front().center.x, 0.0);
  EXPECT_EQ(poly.front().radius, 0.0);
}

// PolyArray(2) holds two empty outlines. push_back copies polys[0] into index 2, which then has 5
// vertices, while polys[1] stays empty.
TEST(PolyArray, HoldsOutlinesByValue) {
  PolyArray polys(2);
  polys[0] = MakePoly(kSquare);
  polys.push_back(polys[0]);
  EXPECT_EQ(polys.size(), 3u);
  EXPECT_EQ(polys[2].size(), 5u);
  EXPECT_TRUE(polys[1].empty());
}

}  // namespace
}  // namespace lumo::math
