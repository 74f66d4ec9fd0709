/*
 * Tests two functions on stacks of bands, each written {upperDiameter, lowerDiameter, height} and
 * listed from the top down. InsertStepSegments edits a stack in place, adding a zero-height ring
 * wherever one band's lower diameter differs from the next band's upper diameter. RevolveSegments
 * appends facets for a stack of a given total height, in a fixed order: a top fan, then the sides
 * of each band, then a bottom fan. Each band gets its own sector count, set by its larger radius
 * and the chord tolerance. The mesh tests read facets by index, so they depend on that order.
 */
#include "norq/model/ToolSegment.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lumo/geometry/STLObject.h"
#include "norq/model/tests/MeshTestSupport.h"

namespace {

using lumo::cnc::ToolSegment;
using lumo::cnc::ToolSegmentStack;
using lumo::util::STLObject;

constexpr double kTwoPi = 6.283185307179586;

// Diameters and heights are compared exactly, so an inserted ring must copy its diameters from its
// neighbours without any arithmetic.
void ExpectStack(const ToolSegmentStack& actual, const ToolSegmentStack& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].upperDiameter, expected[i].upperDiameter) << "band " << i;
    EXPECT_EQ(actual[i].lowerDiameter, expected[i].lowerDiameter) << "band " << i;
    EXPECT_EQ(actual[i].height, expected[i].height) << "band " << i;
  }
}

// Each ring takes the lower diameter of the band above as its upper and the upper diameter of the
// band below as its lower: 8 then 6 gives {8, 6, 0}, and 6 then 12 gives {6, 12, 0}. A difference
// of 5e-7 gets no ring.
TEST(InsertStepSegments, InsertsAFlatRingWhereverConsecutiveBandsDoNotMeet) {
  const struct {
    ToolSegmentStack stack, expected;
  } cases[] = {
      {{}, {}},
      {{{10, 10, 20}}, {{10, 10, 20}}},
      {{{10, 10, 40}, {10, 10, 20}}, {{10, 10, 40}, {10, 10, 20}}},
      {{{10, 10, 40}, {10.0000005, 10, 20}}, {{10, 10, 40}, {10.0000005, 10, 20}}},
      {{{14, 14, 10}, {10, 10, 20}}, {{14, 14, 10}, {14, 10, 0}, {10, 10, 20}}},
      {{{10, 8, 5}, {6, 6, 5}, {12, 0, 6}}, {{10, 8, 5}, {8, 6, 0}, {6, 6, 5}, {6, 12, 0}, {12, 0, 6}}},
  };
  // Each case is copied, because the function rewrites the stack and the table is const.
  for (auto c : cases) {
    lumo::cnc::InsertStepSegments(c.stack);
    ExpectStack(c.stack, c.expected);
  }
}

TEST(RevolveSegments, SingleBandGetsATopFanItsSideAndABottomFanInThatOrder) {
  STLObject mesh;
  lumo::cnc::RevolveSegments(mesh, {{10, 10, 20}}, 20, 0.01);
  const auto facets = meshtest::FacetsOf(mesh);
  const int n = 49;  // 2 pi / (2 acos(1 - 0.01 / 5)) truncated
  // Four facets per sector: n in the top fan, 2n on the side (two triangles per sector) and n in
  // the bottom fan.
  ASSERT_EQ(facets.size(), 4u * n);
  const double s = kTwoPi / n;

  // The first facet of each fan and of the side, corner by corner.
  const auto& top = facets[0];
  // The fans start at angle s, not 0. The bottom fan lists its rim points in the reverse order, so
  // its normal points down.
  EXPECT_TRUE(top.vertices[0].IsEqual(lumo::math::Point3(0, 0, 20)));
  EXPECT_TRUE(top.vertices[1].IsEqual(lumo::math::Point3(5 * std::cos(s), 5 * std::sin(s), 20)));
  EXPECT_TRUE(top.vertices[2].IsEqual(lumo::math::Point3(5 * std::cos(2 * s), 5 * std::sin(2 * s), 20)));
  const auto& side = facets[n];
  EXPECT_TRUE(side.vertices[0].IsEqual(lumo::math::Point3(5 * std::cos(s), 5 * std::sin(s), 20)));
  EXPECT_TRUE(side.vertices[1].IsEqual(lumo::math::Point3(5 * std::cos(s), 5 * std::sin(s), 0)));
  EXPECT_TRUE(side.vertices[2].IsEqual(lumo::math::Point3(5 * std::cos(2 * s), 5 * std::sin(2 * s), 20)));
  const auto& bottom = facets[3 * n];
  EXPECT_TRUE(bottom.vertices[0].IsEqual(lumo::math::Point3(0, 0, 0)));
  EXPECT_TRUE(bottom.vertices[1].IsEqual(lumo::math::Point3(5 * std::cos(2 * s), 5 * std::sin(2 * s), 0)));
  EXPECT_TRUE(bottom.vertices[2].IsEqual(lumo::math::Point3(5 * std::cos(s), 5 * std::sin(s), 0)));

  for (int k = 0; k < n; ++k) {
    EXPECT_NEAR(facets[k].normal[2], 1, 1e-12) << "top fan " << k;
    EXPECT_NEAR(facets[3 * n + k].normal[2], -1, 1e-12) << "bottom fan " << k;
  }
  // The side closes the circle: its last sector ends where the first began.
  EXPECT_TRUE(facets[3 * n - 1].vertices[2].IsEqual(side.vertices[0]));
}

TEST(RevolveSegments, SideNormalsOfATaperedBandPointAwayFromTheAxis) {
  STLObject mesh;
  lumo::cnc::RevolveSegments(mesh, {{12, 8, 10}}, 10, 0.01);
  const auto facets = meshtest::FacetsOf(mesh);
  const std::size_t n = facets.size() / 4;
  // The radius falls from 6 at the top to 4 at z = 0, so the side leans inward going down and its
  // normals tilt below the horizontal.
  const double slope = std::atan2(2.0, 10.0);  // the radius shrinks by 2 over the height of 10
  for (std::size_t k = n; k < 3 * n; ++k) {
    const auto& f = facets[k];
    double cx = 0, cy = 0;
    for (const auto& v : f.vertices) cx += v.x(), cy += v.y();
    // The summed vertices give the facet's radial direction; the 1e-2 margin allows for that
    // direction differing slightly from the facet's own.
    const double radial = (f.normal[0] * cx + f.normal[1] * cy) / std::hypot(cx, cy);
    EXPECT_NEAR(radial, std::cos(slope), 1e-2) << "side facet " << k;
    EXPECT_NEAR(f.normal[2], -std::sin(slope), 1e-2) << "side facet " << k;
  }
}

TEST(RevolveSegments, FlatRingFacesDownWhenItNarrowsAndUpWhenItWidens) {
  const struct {
    ToolSegmentStack stack;
    double facing;
  } cases[] = {
      {{{14, 14, 10}, {14, 10, 0}, {10, 10, 20}}, -1},
      {{{10, 10, 10}, {10, 14, 0}, {14, 14, 20}}, +1},
  };
  for (const auto& c : cases) {
    STLObject mesh;
    lumo::cnc::RevolveSegments(mesh, c.stack, 30, 0.01);
    // The ring lies at 30 - 10 = 20, the bottom of the first band. It spans radii 5 to 7, with two
    // triangles in each of its 58 sectors.
    const auto ring = meshtest::FlatFacesAt(mesh, 20, c.facing);
    const int n = 58;  // sectors on a radius of 7
    EXPECT_EQ(ring.count, 2u * n);
    EXPECT_NEAR(ring.minRadius, 5, 1e-9);
    EXPECT_NEAR(ring.maxRadius, 7, 1e-9);
  }
}

TEST(RevolveSegments, EachBandIsDividedByItsOwnSectorCount) {
  STLObject mesh;
  // The top fan follows the first band's sector count and the bottom fan the last band's.
  lumo::cnc::RevolveSegments(mesh, {{10, 10, 20}, {6, 6, 40}}, 60, 0.01);
  // 49 sectors on a radius of 5, 38 on a radius of 3 (there is no ring: diameters differ).
  EXPECT_EQ(mesh.facets.size(), 49u + 2 * 49 + 2 * 38 + 38);
}

TEST(RevolveSegments, SectorCountFollowsTheLargerRadiusAndTheTolerance) {
  const struct {
    double diameter, tolerance;
    std::size_t facets;
  } cases[] = {
      {10, 0.01, 4 * 49},
      {2e-4, 0.01, 4 * 2},  // a radius below the tolerance: 2 pi / (2 pi / 3) truncates to 2
      {10, 0, 0},           // a tolerance of 0 gives no finite count
      {10, -0.01, 0},       // nor does a negative one
      {0, 0.01, 0},         // nor a band of no radius
      {2000, 1e-6, 4 * lumo::cnc::kMaxSectorCount},  // capped
  };
  for (const auto& c : cases) {
    STLObject mesh;
    // The total height equals the band's height, so the band spans 0 to 1.
    lumo::cnc::RevolveSegments(mesh, {{c.diameter, c.diameter, 1}}, 1, c.tolerance);
    EXPECT_EQ(mesh.facets.size(), c.facets) << "diameter " << c.diameter << " tolerance " << c.tolerance;
  }
}

TEST(RevolveSegments, BandWithoutFacetsStillLowersTheNextOne) {
  STLObject mesh;
  lumo::cnc::RevolveSegments(mesh, {{0, 0, 5}, {10, 10, 20}}, 25, 0.01);
  // The first band yields nothing, not even the top fan; the second runs from 20 down to 0.
  EXPECT_EQ(mesh.facets.size(), 2u * 49 + 49);
  // The bounds show the empty first band still takes up 25 - 20 = 5 of the height: no facet is
  // placed above 20.
  const auto bounds = mesh.GetBoundsBox();
  EXPECT_NEAR(bounds.max.z(), 20, 1e-9);
  EXPECT_NEAR(bounds.min.z(), 0, 1e-9);
}

TEST(RevolveSegments, EmptyStackAddsNothingAndKeepsWhatTheMeshHeld) {
  STLObject mesh;
  lumo::cnc::RevolveSegments(mesh, {{10, 10, 20}}, 20, 0.01);
  const std::size_t before = mesh.facets.size();
  // An empty stack with a height of 0 leaves the facets already in the mesh untouched.
  lumo::cnc::RevolveSegments(mesh, {}, 0, 0.01);
  EXPECT_EQ(mesh.facets.size(), before);
}

}  // namespace
