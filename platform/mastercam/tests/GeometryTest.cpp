/*
 * Checks the host's geometry calls: building a 2D arc from two points and a centre, lifting it
 * into a view at a depth, and storing entities on a level. The arc tests read start angles and
 * sweeps in radians, counter-clockwise positive.
 */
#include "platform/mastercam/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/mastercam/Document.h"

namespace {

using platform::mastercam::CurrentDocument;
using platform::mastercam::ResetDocument;

constexpr double kPi = std::numbers::pi;

struct ArcCase {
  const char* name;
  McPoint2d first, second, centre;
  bool clockwise;
  double startAngle, sweep;
};

TEST(HostArc, RunsInTheAskedDirectionFromTheFirstPointToTheSecond) {
  ResetDocument();
  // Clockwise arcs get a negative sweep and equal ends give a full circle. Example: the ball tip
  // starts at (0, 0), straight below (0, 5), so at -π/2, and ends at (5, 5), at angle 0: a sweep
  // of π/2.
  const ArcCase cases[] = {
      {"quarter ccw", {1, 0}, {0, 1}, {0, 0}, false, 0.0, kPi / 2},
      {"three quarters ccw", {0, 1}, {1, 0}, {0, 0}, false, kPi / 2, 3 * kPi / 2},
      {"quarter cw", {0, 1}, {1, 0}, {0, 0}, true, kPi / 2, -kPi / 2},
      {"ball tip about (0, 5)", {0, 0}, {5, 5}, {0, 5}, false, -kPi / 2, kPi / 2},
      {"same ends: full circle", {2, 0}, {2, 0}, {0, 0}, false, 0.0, 2 * kPi},
  };
  for (const ArcCase& c : cases) {
    McArc2d arc;
    bool ok = false;
    constr_arc(c.first, c.second, c.centre, c.clockwise, &arc, &ok);
    EXPECT_TRUE(ok) << c.name;
    EXPECT_NEAR(arc.startAngle, c.startAngle, 1e-12) << c.name;
    EXPECT_NEAR(arc.sweep, c.sweep, 1e-12) << c.name;
    // The radius is the distance from the centre to the first point.
    EXPECT_NEAR(arc.radius, std::hypot(c.first.x - c.centre.x, c.first.y - c.centre.y), 1e-12) << c.name;
  }
}

TEST(HostArc, FailsWhenTheSecondPointIsOffTheCircleOrTheRadiusIsZero) {
  ResetDocument();
  bool ok = true;
  McArc2d arc;
  // The second point lies 2 from the centre but the radius is 1, so no arc is made; a zero radius
  // fails as well.
  constr_arc({1, 0}, {0, 2}, {0, 0}, false, &arc, &ok);
  EXPECT_FALSE(ok);
  constr_arc({0, 0}, {0, 0}, {0, 0}, false, &arc, &ok);
  EXPECT_FALSE(ok);
}

TEST(HostArc, LiftsIntoTheViewAtTheDepth) {
  McArc3d lifted;
  arc_2d_to_3d(McArc2d{{3, 4}, 2, 0.5, 1.0}, 1, -2.0, &lifted);
  // The centre keeps its x and y, takes the depth as z, and the view and sweep pass through
  // unchanged.
  EXPECT_EQ(lifted.centre.x, 3);
  EXPECT_EQ(lifted.centre.y, 4);
  EXPECT_EQ(lifted.centre.z, -2.0);
  EXPECT_EQ(lifted.view, 1);
  EXPECT_EQ(lifted.sweep, 1.0);
}

TEST(HostEntities, StoreLinesAndArcsOnTheirLevelAndRefuseOtherKinds) {
  ResetDocument();
  McEntity line;
  line.kind = kMcLineKind;
  line.line = {{0, 0, 0}, {5, 0, 0}};
  bool ok = false;
  McEntityHandle handle = -1;
  store_ent(&line, &handle, 1, 7, 100000, McAttributes{2, 3}, &ok, true);
  EXPECT_TRUE(ok);
  // The first stored entity gets handle 0.
  EXPECT_EQ(handle, 0);

  McEntity point;
  point.kind = 1;
  store_ent(&point, &handle, 1, 7, 100000, main_attrib, &ok, true);
  // An entity of kind 1 is refused: ok is false, the handle is -1 and nothing is stored.
  EXPECT_FALSE(ok);
  EXPECT_EQ(handle, -1);

  const auto& document = CurrentDocument();
  ASSERT_EQ(document.entities.size(), 1u);
  EXPECT_EQ(document.entities[0].level, 100000);
  EXPECT_EQ(document.entities[0].colour, 7);
  EXPECT_EQ(document.entities[0].attributes.lineWidth, 3);
  // Storing on a level also enters that level in document.levels.
  EXPECT_TRUE(document.levels.contains(100000));
}

}  // namespace
