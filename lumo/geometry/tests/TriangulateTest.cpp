/*
 * Tests Triangulate, which cuts an outline minus its holes into triangles, returns how many it
 * made and replaces the output vector. Small helpers measure orientation, area and centroid, so
 * each test can check that every triangle runs counter-clockwise, that the total area is right and
 * that no triangle covers a hole. The cases cover a clockwise outline, holes that enclose nothing,
 * an outline without a closing vertex, and empty or non-finite outlines.
 */
#include "lumo/geometry/Triangulate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lumo/geometry/tests/PolyExpect.h"

namespace lumo::math {
namespace {

using testing::MakePoly;
using testing::Straight;

// This is the cross product of (b-a) and (c-a); it is positive for counter-clockwise corners. For
// (0,0),(10,0),(0,10) it is 10*10-0*0 = 100, twice the area of 50.
double TwiceSignedArea(const Triangle& t) {
  const Point& a = t.points[0];
  const Point& b = t.points[1];
  const Point& c = t.points[2];
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The centroid always lies strictly inside the triangle, so it shows which region a triangle
// covers.
Point Centroid(const Triangle& t) {
  return Point((t.points[0].x + t.points[1].x + t.points[2].x) / 3,
               (t.points[0].y + t.points[1].y + t.points[2].y) / 3);
}

// Checks that every triangle runs counter-clockwise and returns their total area (mm^2).
double CheckCounterClockwise(const std::vector<Triangle>& triangles) {
  double area = 0;
  for (const Triangle& t : triangles) {
    // A zero-area triangle fails here too, not only a clockwise one.
    EXPECT_GT(TwiceSignedArea(t), 0);
    area += TwiceSignedArea(t) / 2;
  }
  return area;
}

// The outline repeats its first point to close it, leaving four real corners and an area of 100.
const Poly kSquare =
    MakePoly({Straight(0, 0), Straight(10, 0), Straight(10, 10), Straight(0, 10), Straight(0, 0)});
// The hole is a 2 by 2 square in the middle, so the square with the hole has area 100 - 4 = 96.
const Poly kHole = MakePoly({Straight(4, 4), Straight(6, 4), Straight(6, 6), Straight(4, 6), Straight(4, 4)});

TEST(Triangulate, CutsTheSquareIntoTwoCounterClockwiseTriangles) {
  std::vector<Triangle> triangles;
  // Four corners, once the closing vertex is dropped, give 4 - 2 = 2 triangles.
  EXPECT_EQ(Triangulate(kSquare, PolyArray(), triangles), 2);
  ASSERT_EQ(triangles.size(), 2u);
  EXPECT_DOUBLE_EQ(CheckCounterClockwise(triangles), 100);
  // A clockwise outline gives counter-clockwise triangles too.
  Poly clockwise = kSquare;
  // After Reverse the outline runs clockwise, but the triangles must still come out
  // counter-clockwise.
  clockwise.Reverse();
  EXPECT_EQ(Triangulate(clockwise, PolyArray(), triangles), 2);
  EXPECT_DOUBLE_EQ(CheckCounterClockwise(triangles), 100);
}

TEST(Triangulate, LeavesTheHoleUncovered) {
  PolyArray holes;
  holes.push_back(kHole);
  std::vector<Triangle> triangles;
  // With 8 corners in all and one hole, the count is 8 + 2*1 - 2 = 8.
  EXPECT_EQ(Triangulate(kSquare, holes, triangles), 8);
  EXPECT_DOUBLE_EQ(CheckCounterClockwise(triangles), 96);
  for (const Triangle& t : triangles) {
    const Point c = Centroid(t);
    // A centroid strictly inside the hole would mean a triangle lies over it.
    EXPECT_FALSE(c.x > 4 && c.x < 6 && c.y > 4 && c.y < 6) << c.x << "," << c.y;
  }
}

// Once its closing vertex is dropped, a hole of fewer than three points or of points on one line
// cuts nothing: it is skipped like an empty one, and the real hole beside it still counts.
TEST(Triangulate, SkipsEveryHoleThatEnclosesNoArea) {
  const struct {
    const char* name;
    Poly hole;
  } cases[] = {
      {"no vertices", Poly()},
      {"one vertex", MakePoly({Straight(5, 5)})},
      {"two vertices", MakePoly({Straight(2, 2), Straight(2, 2)})},
      {"three vertices", MakePoly({Straight(2, 2), Straight(3, 2), Straight(2, 2)})},
      {"points on one line", MakePoly({Straight(1, 1), Straight(2, 2), Straight(3, 3), Straight(1, 1)})},
      {"points on a slanted line",
       MakePoly({Straight(0.1, 0.3), Straight(0.2, 0.6), Straight(0.7, 2.1), Straight(0.1, 0.3)})},
      {"one point repeated", MakePoly({Straight(2, 8), Straight(2, 8), Straight(2, 8), Straight(2, 8)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PolyArray holes;
    holes.push_back(c.hole);
    holes.push_back(kHole);
    std::vector<Triangle> triangles;
    // A skipped hole adds no corners, so the count and area match the single-hole case: 8
    // triangles and 96.
    EXPECT_EQ(Triangulate(kSquare, holes, triangles), 8);
    EXPECT_DOUBLE_EQ(CheckCounterClockwise(triangles), 96);
  }
}

TEST(Triangulate, DropsTheLastPointOfAnOpenOutline) {
  // Without a closing vertex, (0,10) is dropped as if it closed the outline, leaving one triangle
  // of area 50.
  const Poly open = MakePoly({Straight(0, 0), Straight(10, 0), Straight(10, 10), Straight(0, 10)});
  std::vector<Triangle> triangles;
  ASSERT_EQ(Triangulate(open, PolyArray(), triangles), 1);
  EXPECT_DOUBLE_EQ(CheckCounterClockwise(triangles), 50);
  for (const Point& p : triangles[0].points) EXPECT_FALSE(p.x == 0 && p.y == 10);
}

TEST(Triangulate, GivesNothingForEmptyOrDegenerateFaces) {
  // The output starts with a leftover triangle, so the test can check that it is cleared even when
  // nothing is produced.
  const Triangle stale(Point(1, 1), Point(2, 1), Point(1, 2));
  struct Case {
    const char* name;
    Poly outer;
    PolyArray holes;
  };
  const Case cases[] = {
      {"empty outline", Poly(), PolyArray()},
      {"two points", MakePoly({Straight(0, 0), Straight(1, 0), Straight(0, 0)}), PolyArray()},
      {"not a number", MakePoly({Straight(0, 0), Straight(NAN, 0), Straight(1, 1), Straight(0, 0)}),
       PolyArray()},
      // The plate of a tool whose side length is -inf.
      {"infinite", MakePoly({Straight(0, 0), Straight(NAN, NAN), Straight(NAN, -INFINITY), Straight(0, 0)}),
       PolyArray()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Triangle> triangles{stale};
    EXPECT_EQ(Triangulate(c.outer, c.holes, triangles), 0);
    EXPECT_TRUE(triangles.empty());
  }
}

}  // namespace
}  // namespace lumo::math
