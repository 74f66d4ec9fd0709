#include <gtest/gtest.h>

#include <cmath>

#include "lumo/geometry/Numeric.h"
#include "lumo/geometry/Poly.h"
#include "lumo/geometry/tests/PolyExpect.h"

namespace lumo::math {
namespace {

using testing::ArcTo;
using testing::ExpectedVertex;
using testing::ExpectVertices;
using testing::MakePoly;
using testing::Straight;

ExpectedVertex AtDegrees(double degrees) {
  const double a = degrees * kPi / 180;
  return Straight(std::cos(a), std::sin(a));
}

TEST(PolyDiscretize, StepsAQuarterArcInEighteenDegrees) {
  Poly ccw = MakePoly({Straight(1, 0), ArcTo(0, 1, 0, 0, 1)});
  ccw.Discretize(0.01);
  ExpectVertices(ccw,
                 {Straight(1, 0), AtDegrees(18), AtDegrees(36), AtDegrees(54), AtDegrees(72), AtDegrees(90)});
  // The last point is computed at the angle pi/2 itself, not at an accumulated one.
  EXPECT_EQ(ccw.back().point.x, std::cos(kHalfPi));
  EXPECT_EQ(ccw.back().point.y, std::sin(kHalfPi));

  Poly cw = MakePoly({Straight(0, 1), ArcTo(1, 0, 0, 0, -1)});
  cw.Discretize(0.01);
  ExpectVertices(cw,
                 {Straight(0, 1), AtDegrees(72), AtDegrees(54), AtDegrees(36), AtDegrees(18), AtDegrees(0)});
}

TEST(PolyDiscretize, KeepsStraightVerticesAndTheFlags) {
  Poly poly = MakePoly({Straight(-1, 0), Straight(1, 0), ArcTo(0, 1, 0, 0, 1), Straight(0, 5)});
  poly.tolerance = 0.5;
  poly.Discretize(0.01);
  EXPECT_EQ(poly.size(), 8u);
  EXPECT_EQ(poly.back().point.y, 5.0);
  for (const Vertex& v : poly) EXPECT_FALSE(v.IsArc());
  EXPECT_FALSE(poly.discretized);
  EXPECT_EQ(poly.tolerance, 0.5);
}

TEST(PolyDiscretize, CoarseToleranceLeavesOnlyTheEndPoint) {
  // Tolerance above the radius: step 2 pi / 3, no whole step in a quarter, only the end point.
  Poly poly = MakePoly({Straight(1, 0), ArcTo(0, 1, 0, 0, 1)});
  poly.Discretize(5);
  ExpectVertices(poly, {Straight(1, 0), Straight(0, 1)});
  Poly cw = MakePoly({Straight(0, 1), ArcTo(1, 0, 0, 0, -1)});
  cw.Discretize(5);
  ExpectVertices(cw, {Straight(0, 1), Straight(1, 0)});
}

TEST(PolyDiscretize, ToleranceBelowEpsilonChangesNothing) {
  for (double tolerance : {0.0, 0.5e-6, -0.5e-6}) {
    Poly poly = MakePoly({Straight(1, 0), ArcTo(0, 1, 0, 0, 1)});
    poly.Discretize(tolerance);
    ExpectVertices(poly, {Straight(1, 0), ArcTo(0, 1, 0, 0, 1)});
  }
}

TEST(PolyDiscretize, NegativeToleranceActsByItsMagnitude) {
  Poly poly = MakePoly({Straight(1, 0), ArcTo(0, 1, 0, 0, 1)});
  poly.Discretize(-0.01);
  EXPECT_EQ(poly.size(), 6u);
}

TEST(PolyDiscretize, ArcBackToItsStartIsAFullCircle) {
  Poly circle = MakePoly({Straight(1, 0), ArcTo(1, 0, 0, 0, 1)});
  circle.Discretize(0.01);
  // 2 pi / 0.283079 = 22.2 pieces, truncated to 22.
  ASSERT_EQ(circle.size(), 23u);
  EXPECT_NEAR(circle.back().point.x, 1, 1e-12);
  EXPECT_NEAR(circle.back().point.y, 0, 1e-12);
  auto quarter = std::next(circle.begin(), 6);
  EXPECT_NEAR(std::atan2(quarter->point.y, quarter->point.x), 6 * kTwoPi / 22, 1e-12);
}

TEST(PolyDiscretize, DegenerateArcsBecomeOneStraightVertex) {
  struct Case {
    const char* name;
    std::vector<ExpectedVertex> in, out;
  };
  const Case cases[] = {
      {"radius zero", {Straight(0, 0), ArcTo(2, 0, 1, 0, 0)}, {Straight(0, 0), Straight(2, 0)}},
      {"radius below epsilon",
       {Straight(0, 0), ArcTo(2, 0, 1, 0, -0.5e-6)},
       {Straight(0, 0), Straight(2, 0)}},
      {"arc as first vertex", {ArcTo(0, 1, 0, 0, 1), Straight(5, 5)}, {Straight(0, 1), Straight(5, 5)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Poly poly = MakePoly(c.in);
    poly.Discretize(0.01);
    ExpectVertices(poly, c.out);
  }
}

TEST(PolyDiscretize, AnArcOfMorePiecesThanTheCapBecomesItsEndPoint) {
  // The chord tolerance whose step cuts a quarter of a circle of radius 1000 into `pieces` pieces.
  const auto toleranceFor = [](double pieces) { return 1000 * (1 - std::cos(kHalfPi / pieces / 2)); };
  const struct {
    double pieces;
    std::size_t vertices;
    bool withinCap;
  } cases[] = {{kMaxArcPieces + 0.5, kMaxArcPieces + 1u, true}, {kMaxArcPieces + 1.5, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pieces);
    Poly ccw = MakePoly({Straight(1000, 0), ArcTo(0, 1000, 0, 0, 1000)});
    EXPECT_EQ(ccw.Discretize(toleranceFor(c.pieces)), c.withinCap);
    ASSERT_EQ(ccw.size(), c.vertices);
    EXPECT_NEAR(ccw.back().point.x, 0, 1e-9);
    EXPECT_NEAR(ccw.back().point.y, 1000, 1e-9);

    Poly cw = MakePoly({Straight(0, 1000), ArcTo(1000, 0, 0, 0, -1000), Straight(2000, 0)});
    EXPECT_EQ(cw.Discretize(toleranceFor(c.pieces)), c.withinCap);
    ASSERT_EQ(cw.size(), c.vertices + 1);
    EXPECT_NEAR(std::prev(cw.end(), 2)->point.x, 1000, 1e-9);
    EXPECT_NEAR(std::prev(cw.end(), 2)->point.y, 0, 1e-9);
  }
  // Straight vertices alone are always within the cap.
  Poly straight = MakePoly({Straight(0, 0), Straight(1, 0)});
  EXPECT_TRUE(straight.Discretize(0.01));
}

TEST(PolyDiscretize, EndsOnHugeAndNonFiniteArcs) {
  // A radius so large against the tolerance that the arc needs far more pieces than the cap.
  Poly huge = MakePoly({Straight(1e15, 0), ArcTo(0, 1e15, 0, 0, 1e15)});
  EXPECT_FALSE(huge.Discretize(1e-6));
  EXPECT_EQ(huge.size(), 2u);
  // A centre that is not finite gives no piece count at all: the arc is its end point, and no cap
  // was passed.
  Poly nan = MakePoly({Straight(1, 0), ArcTo(0, 1, NAN, 0, 1)});
  EXPECT_TRUE(nan.Discretize(0.01));
  EXPECT_EQ(nan.size(), 2u);
}

}  // namespace
}  // namespace lumo::math
