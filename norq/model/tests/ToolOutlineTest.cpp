#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "lumo/geometry/Poly.h"
#include "norq/model/CncTool.h"
#include "platform/testing/ExampleTools.h"

namespace {

using lumo::cnc::Tool;
using lumo::math::Poly;

constexpr double kTolerance = 1e-6;
constexpr double kDegree = 0.017453292519943295;

struct Corner {
  double x, y;
};
using Corners = std::vector<Corner>;

// A 60 mm tool of diameter 10 with 20 mm of flute and a shank of the same diameter.
Tool BasicTool(int shapeCode) {
  Tool tool = platform::testing::SquareEndMill<Tool>();
  tool.shapeCode = shapeCode;
  return tool;
}

// The same tool with a neck of diameter 8 from the flutes up to 30 mm.
Tool NeckedTool(int shapeCode) {
  Tool tool = BasicTool(shapeCode);
  tool.shoulderLength = 30;
  tool.neckDiameter = 8;
  return tool;
}

Poly OutlineOf(const Tool& tool, int part, double tolerance = 0) {
  Poly outline;
  tool.GetOutline(outline, tolerance, part);
  return outline;
}

Corners CornersOf(const Poly& outline) {
  Corners corners;
  for (const auto& v : outline) corners.push_back({v.point.x, v.point.y});
  return corners;
}

void ExpectCorners(const Poly& outline, const Corners& expected) {
  const Corners actual = CornersOf(outline);
  ASSERT_EQ(actual.size(), expected.size()) << "vertex count";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3) << "vertex " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3) << "vertex " << i;
  }
}

void ExpectArc(const Poly& outline, std::size_t index, Corner centre, double radius) {
  ASSERT_LT(index, outline.size());
  const auto& arc = *std::next(outline.begin(), static_cast<std::ptrdiff_t>(index));
  EXPECT_EQ(arc.kind, 2) << "vertex " << index;
  EXPECT_NEAR(arc.center.x, centre.x, kTolerance) << "vertex " << index;
  EXPECT_NEAR(arc.center.y, centre.y, kTolerance) << "vertex " << index;
  EXPECT_NEAR(arc.radius, radius, kTolerance) << "vertex " << index;
}

TEST(ToolOutline, IsEmptyForEveryPartOfAShapeCodeOutsideTheTwoOutlineGroups) {
  for (int code : {0, 99, 300, 301, 401, 402, 501, 999, -101}) {
    Tool tool = NeckedTool(code);
    for (int part : {0, 1, 2, 3}) EXPECT_TRUE(OutlineOf(tool, part).empty()) << code << " part " << part;
  }
}

// Every shape drawn from an outline: the whole tool runs from the tip on the axis to the top of the
// shank on the axis, and each part starts on the axis where the part below it ended.
TEST(ToolOutline, PartsOfEveryShapeMeetOnTheAxisWithoutOverlap) {
  for (int code : {100, 101, 102, 103, 104, 105, 106, 107, 108, 150, 200, 201, 203, 206, 208, 299}) {
    for (bool withNeck : {false, true}) {
      Tool tool = withNeck ? NeckedTool(code) : BasicTool(code);
      tool.cornerRadius = 1;
      tool.secondDiameter = 12;
      tool.neckRadius = withNeck ? 2 : 0;
      SCOPED_TRACE(testing::Message() << "shape " << code << (withNeck ? " with neck" : ""));
      const Corners whole = CornersOf(OutlineOf(tool, 0, 0.005));
      ASSERT_GE(whole.size(), 3u);
      EXPECT_NEAR(whole.front().x, 0, kTolerance);
      EXPECT_NEAR(whole.front().y, 0, kTolerance);
      EXPECT_NEAR(whole.back().x, 0, kTolerance);
      EXPECT_NEAR(whole.back().y, 60, kTolerance);

      double bottom = 0;
      for (int part : {1, 2, 3}) {
        const Corners corners = CornersOf(OutlineOf(tool, part, 0.005));
        if (corners.empty()) continue;
        EXPECT_NEAR(corners.front().x, 0, kTolerance) << "part " << part;
        EXPECT_NEAR(corners.front().y, bottom, kTolerance) << "part " << part;
        EXPECT_NEAR(corners.back().x, 0, kTolerance) << "part " << part;
        for (const auto& c : corners) EXPECT_GE(c.y, bottom - kTolerance) << "part " << part;
        bottom = corners.back().y;
      }
      EXPECT_NEAR(bottom, 60, kTolerance);
    }
  }
}

TEST(ToolOutline, FlatToolWithNeckSplitsIntoCuttingPartNeckAndShank) {
  const Tool tool = NeckedTool(101);
  ExpectCorners(OutlineOf(tool, 0), {{0, 0}, {5, 0}, {5, 20}, {4, 20}, {4, 30}, {5, 30}, {5, 60}, {0, 60}});
  ExpectCorners(OutlineOf(tool, 1), {{0, 0}, {5, 0}, {5, 20}, {0, 20}});
  // Simplify drops the flute top that lies on the neck's bottom edge.
  ExpectCorners(OutlineOf(tool, 2), {{0, 20}, {4, 20}, {4, 30}, {0, 30}});
  ExpectCorners(OutlineOf(tool, 3), {{0, 30}, {5, 30}, {5, 60}, {0, 60}});
}

TEST(ToolOutline, TipOfEachShapeFamily) {
  const double tan23 = std::tan(23 * kDegree);
  const struct {
    int code;
    double cornerRadius;
    Corners cutting;
  } cases[] = {
      {101, 0, {{0, 0}, {5, 0}, {5, 20}, {0, 20}}},
      {206, 0, {{0, 0}, {5, 0}, {5, 20}, {0, 20}}},
      {105, 0, {{0, 0}, {5, 5}, {5, 20}, {0, 20}}},
      {201, 0, {{0, 0}, {5, 5}, {5, 20}, {0, 20}}},
      {109, 0, {{0, 0}, {5, 5 * tan23}, {5, 20}, {0, 20}}},
      {200, 0, {{0, 0}, {5, 5 * tan23}, {5, 20}, {0, 20}}},
      {103, 0, {{0, 0}, {5, 0}, {5, 20}, {0, 20}}},
      {103, 1, {{0, 0}, {4, 0}, {5, 1}, {5, 20}, {0, 20}}},
      {106, 0, {{0, 0}, {5, 0}, {5, 20}, {0, 20}}},
      {106, 1, {{0, 0}, {5, 0}, {6, 1}, {6, 20}, {0, 20}}},
      {102, 0, {{0, 0}, {5, 5}, {5, 20}, {0, 20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "shape " << c.code << " R " << c.cornerRadius);
    Tool tool = BasicTool(c.code);
    tool.cornerRadius = c.cornerRadius;
    ExpectCorners(OutlineOf(tool, 1), c.cutting);
  }
}

TEST(ToolOutline, CornerArcsRunCounterClockwiseWhenConvexAndClockwiseWhenConcave) {
  Tool convex = BasicTool(103);
  convex.cornerRadius = 1;
  ExpectArc(OutlineOf(convex, 1), 2, {4, 1}, 1);

  Tool concave = BasicTool(106);
  concave.cornerRadius = 1;
  ExpectArc(OutlineOf(concave, 1), 2, {6, 0}, -1);
}

TEST(ToolOutline, FluteTopOf104IsHalfTheSecondDiameterWhateverTheTaper) {
  Tool tool = BasicTool(104);
  tool.secondDiameter = 12;
  tool.taperAngle = 10;
  ExpectCorners(OutlineOf(tool, 1), {{0, 0}, {5, 0}, {6, 20}, {0, 20}});
}

TEST(ToolOutline, FluteTaperWidensOverTheWholeFluteLength) {
  Tool tool = BasicTool(103);
  tool.cornerRadius = 1;
  tool.taperAngle = 2;
  const double top = 5 + std::tan(2 * kDegree) * 20;
  ExpectCorners(OutlineOf(tool, 1), {{0, 0}, {4, 0}, {5, 1}, {top, 20}, {0, 20}});
}

TEST(ToolOutline, BallEndBecomesChordsOnTheQuarterCircleAfterDiscretizing) {
  const double tolerance = 0.005;
  const Poly outline = OutlineOf(BasicTool(102), 1, tolerance);
  for (const auto& v : outline) EXPECT_EQ(v.kind, 0);
  const Corners corners = CornersOf(outline);
  // Pieces of at least the step angle for the tolerance on a radius of 5, ending on the equator.
  const int pieces = static_cast<int>(1.5707963267948966 / (2 * std::acos(1 - tolerance / 5)));
  ASSERT_EQ(pieces, 17);
  ASSERT_GT(corners.size(), static_cast<std::size_t>(pieces) + 1);
  EXPECT_NEAR(corners[0].x, 0, kTolerance);
  EXPECT_NEAR(corners[0].y, 0, kTolerance);
  for (int i = 1; i <= pieces; ++i) {
    EXPECT_NEAR(std::hypot(corners[i].x, corners[i].y - 5), 5, 1e-9) << "corner " << i;
    EXPECT_GT(corners[i].y, corners[i - 1].y) << "corner " << i;
  }
  EXPECT_NEAR(corners[pieces].x, 5, kTolerance);
  EXPECT_NEAR(corners[pieces].y, 5, kTolerance);
  EXPECT_NEAR(corners[pieces + 1].y, 20, kTolerance);
}

TEST(ToolOutline, LollipopBallEndsAtTheFluteLengthOnItsCircle) {
  const double offEquator = std::sqrt(25 - 2.5 * 2.5);  // x on the ball at heights 2.5 and 7.5
  const struct {
    double fluteLength;
    Corners cutting;
  } cases[] = {
      {10, {{0, 0}, {5, 5}, {0, 10}}},  // a complete ball, ending on the axis
      {5, {{0, 0}, {5, 5}, {0, 5}}},    // the second arc has no length and goes
      {7.5, {{0, 0}, {5, 5}, {offEquator, 7.5}, {0, 7.5}}},
      {2.5, {{0, 0}, {offEquator, 2.5}, {0, 2.5}}},  // below the equator: one arc from the tip
      {15, {{0, 0}, {5, 5}, {0, 10}}},               // above the top: the complete ball
      {-3, {}},                                      // below the tip: no ball at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "L2 " << c.fluteLength);
    Tool tool = BasicTool(108);
    tool.fluteLength = c.fluteLength;
    ExpectCorners(OutlineOf(tool, 1), c.cutting);
  }
}

TEST(ToolOutline, LollipopNeckStartsAtTheTopOfTheBall) {
  Tool tool = BasicTool(108);
  tool.fluteLength = 7.5;
  tool.shoulderLength = 30;
  tool.neckDiameter = 3;
  const double x = std::sqrt(25 - 2.5 * 2.5);
  ExpectCorners(OutlineOf(tool, 1), {{0, 0}, {5, 5}, {x, 7.5}, {0, 7.5}});
  ExpectCorners(OutlineOf(tool, 2), {{0, 7.5}, {1.5, 7.5}, {1.5, 30}, {0, 30}});
}

TEST(ToolOutline, WithoutNeckTheShankStartsAtTheFluteTopAndStepsOnlyWhenItsRadiusDiffers) {
  Tool same = BasicTool(101);
  ExpectCorners(OutlineOf(same, 2), {});
  ExpectCorners(OutlineOf(same, 3), {{0, 20}, {5, 20}, {5, 60}, {0, 60}});

  Tool wider = BasicTool(101);
  wider.shankDiameter = 12;
  ExpectCorners(OutlineOf(wider, 0), {{0, 0}, {5, 0}, {5, 20}, {6, 20}, {6, 60}, {0, 60}});
  ExpectCorners(OutlineOf(wider, 3), {{0, 20}, {6, 20}, {6, 60}, {0, 60}});
}

TEST(ToolOutline, SteppedBodyOf208ReplacesTheNeck) {
  Tool tool = NeckedTool(208);
  tool.secondDiameter = 14;
  ExpectCorners(OutlineOf(tool, 1), {{0, 0}, {5, 0}, {5, 20}, {7, 20}, {7, 30}, {0, 30}});
  ExpectCorners(OutlineOf(tool, 2), {});
  ExpectCorners(OutlineOf(tool, 3), {{0, 30}, {5, 30}, {5, 60}, {0, 60}});
  ExpectCorners(OutlineOf(tool, 0), {{0, 0}, {5, 0}, {5, 20}, {7, 20}, {7, 30}, {5, 30}, {5, 60}, {0, 60}});

  tool.secondDiameter = 0;  // without a body diameter 208 has an ordinary neck
  ExpectCorners(OutlineOf(tool, 2), {{0, 20}, {4, 20}, {4, 30}, {0, 30}});
}

TEST(ToolOutline, NeckFilletEndsOnTheShankRadius) {
  Tool tool = NeckedTool(101);
  tool.neckRadius = 2;
  // The fillet's centre is (6, 30); it meets x = 5 at 30 + sqrt(3).
  const double top = 30 + std::sqrt(3.0);
  const Poly neck = OutlineOf(tool, 2);
  ExpectCorners(neck, {{0, 20}, {4, 20}, {4, 30}, {5, top}, {0, top}});
  ExpectArc(neck, 3, {6, 30}, -2);
  ExpectCorners(OutlineOf(tool, 3), {{0, top}, {5, top}, {5, 60}, {0, 60}});
}

TEST(ToolOutline, NeckFilletThatMissesTheShankLeavesTheNeckAtTheTaperEnd) {
  Tool tool = NeckedTool(101);
  tool.neckRadius = 2;
  tool.shankDiameter = 20;  // the fillet's circle reaches x = 8 only
  ExpectCorners(OutlineOf(tool, 2), {{0, 20}, {4, 20}, {4, 30}, {0, 30}});
  ExpectCorners(OutlineOf(tool, 0), {{0, 0}, {5, 0}, {5, 20}, {4, 20}, {4, 30}, {10, 30}, {10, 60}, {0, 60}});
}

TEST(ToolOutline, NeckAngleDrawsAStraightTransitionToTheShank) {
  const double s = std::sqrt(2.0);
  const struct {
    double neckAngle, neckRadius;
    Corners neck;
  } cases[] = {
      // Straight neck 20..25, taper up to L1 + L3 = 35, then the 45 degree line to x = 8.
      {45, 0, {{0, 20}, {4, 20}, {4, 35}, {8, 39}, {0, 39}}},
      // The fillet about (6, 35) ends where it turns to 45 degrees; the line goes on from there.
      {45, 2, {{0, 20}, {4, 20}, {4, 35}, {6 - s, 35 + s}, {8, 39 + 2 * s - 2}, {0, 39 + 2 * s - 2}}},
      // Parallel to the axis the line meets nothing: the shank starts where the neck ended.
      {180, 0, {{0, 20}, {4, 20}, {4, 35}, {0, 35}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "neck angle " << c.neckAngle << " R1 " << c.neckRadius);
    Tool tool = NeckedTool(101);
    tool.shankDiameter = 16;
    tool.neckLength = 5;
    tool.neckAngle = c.neckAngle;
    tool.neckRadius = c.neckRadius;
    ExpectCorners(OutlineOf(tool, 2), c.neck);
    const double start = c.neck.back().y;
    ExpectCorners(OutlineOf(tool, 3), {{0, start}, {8, start}, {8, 60}, {0, 60}});
  }
}

// The neck widens over L1 - L2; with a neck angle the straight neck length comes first, below the
// taper, and without one it is not drawn at all.
TEST(ToolOutline, NeckTaperFollowsTheStraightNeckLengthOnlyWithANeckAngle) {
  const double top = 4 + std::tan(5 * kDegree) * 10;
  const struct {
    double neckAngle;
    Corners neck;
  } cases[] = {
      {0, {{0, 20}, {4, 20}, {top, 30}, {0, 30}}},
      {45, {{0, 20}, {4, 20}, {4, 25}, {top, 35}, {8, 43 - top}, {0, 43 - top}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "neck angle " << c.neckAngle);
    Tool tool = NeckedTool(101);
    tool.shankDiameter = 16;
    tool.neckLength = 5;
    tool.neckTaperAngle = 5;
    tool.neckAngle = c.neckAngle;
    ExpectCorners(OutlineOf(tool, 2), c.neck);
  }
}

TEST(ToolOutline, ShankTaperWidensFromTheShankStartToTheTop) {
  Tool tool = NeckedTool(101);
  tool.shankTaperAngle = 3;
  const double top = 5 + std::tan(3 * kDegree) * 30;
  ExpectCorners(OutlineOf(tool, 3), {{0, 30}, {5, 30}, {top, 60}, {0, 60}});
}

TEST(ToolOutline, OutlineLeftWithFewerThanTwoVerticesIsEmpty) {
  // The cutting part of a tool of no size collapses into one point.
  Tool tool = BasicTool(101);
  tool.diameter = 0;
  tool.fluteLength = 0;
  EXPECT_TRUE(OutlineOf(tool, 1).empty());
  EXPECT_FALSE(OutlineOf(tool, 3).empty());
}

TEST(ToolOutline, ReplacesWhateverTheOutlineHeldBefore) {
  Poly outline;
  BasicTool(101).GetOutline(outline, 0, 1);
  ASSERT_FALSE(outline.empty());
  BasicTool(0).GetOutline(outline, 0, 1);
  EXPECT_TRUE(outline.empty());
}

}  // namespace
