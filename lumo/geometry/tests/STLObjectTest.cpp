/*
 * Tests that TriangleNormal gives the right-hand unit normal of three corners, or zero when they
 * enclose no area, and that STLFacet stores that normal when built. They also check that
 * STLObject's Rotate, Move, GetBoundsBox and facet appending update every corner and normal as
 * expected.
 */
#include "lumo/geometry/STLObject.h"

#include <gtest/gtest.h>

#include "lumo/geometry/Numeric.h"
#include "lumo/geometry/TriangleNormal.h"
#include "lumo/geometry/tests/PointExpect.h"

namespace lumo::util {
namespace {

using lumo::math::kHalfPi;
using lumo::math::Point3;
using lumo::math::Size3;
using lumo::math::testing::ExpectPoint3;

// Each component is compared within 1e-12 rather than exactly, because normals are normalised and
// rotation goes through trigonometry.
void ExpectNormal(const std::array<double, 3>& n, double x, double y, double z) {
  EXPECT_NEAR(n[0], x, 1e-12);
  EXPECT_NEAR(n[1], y, 1e-12);
  EXPECT_NEAR(n[2], z, 1e-12);
}

TEST(TriangleNormal, IsTheUnitNormalOrZero) {
  using lumo::math::TriangleNormal;
  ExpectNormal(TriangleNormal({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 0, 0, 1);
  ExpectNormal(TriangleNormal({0, 0, 0}, {0, 1, 0}, {1, 0, 0}), 0, 0, -1);
  // Collinear corners give a zero cross product, so the normal is the zero vector, not a division
  // by zero.
  ExpectNormal(TriangleNormal({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), 0, 0, 0);
  // Legs of length 2 still give a normal of length 1, so the facet normalises.
  ExpectNormal(STLFacet({0, 0, 0}, {2, 0, 0}, {0, 2, 0}).normal, 0, 0, 1);
  ExpectNormal(STLFacet().normal, 0, 0, 0);
}

TEST(STLObject, RotateTurnsCornersAndRecomputesNormals) {
  STLObject mesh;
  mesh.PushFacet(STLFacet({0, 0, 0}, {2, 0, 0}, {0, 2, 0}));
  // A quarter turn about x around the origin sends y to z, so (0,2,0) becomes (0,0,2), and the new
  // edges give normal (0,-1,0).
  mesh.Rotate(Point3(), Size3(kHalfPi, 0, 0));
  const STLFacet& facet = mesh.facets[0];
  ExpectPoint3(facet.vertices[0], 0, 0, 0);
  ExpectPoint3(facet.vertices[1], 2, 0, 0);
  ExpectPoint3(facet.vertices[2], 0, 0, 2);
  ExpectNormal(facet.normal, 0, -1, 0);
}

TEST(STLObject, MoveKeepsNormals) {
  STLObject mesh;
  mesh.PushFacet(STLFacet({0, 0, 0}, {2, 0, 0}, {0, 2, 0}));
  // Translation leaves the edge vectors unchanged, so the normal stays (0,0,1) while (0,2,0)
  // becomes (1,4,3).
  mesh.Move(Size3(1, 2, 3));
  ExpectPoint3(mesh.facets[0].vertices[0], 1, 2, 3);
  ExpectPoint3(mesh.facets[0].vertices[2], 1, 4, 3);
  ExpectNormal(mesh.facets[0].normal, 0, 0, 1);
}

TEST(STLObject, BoundsEveryCorner) {
  STLObject mesh;
  EXPECT_FALSE(mesh.GetBoundsBox().IsValid());
  mesh.PushFacet(STLFacet({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  mesh.AddFacet(STLFacet({0, 0, 5}, {-1, 0, 5}, {0, -2, 5}));
  const lumo::math::BoundsBox box = mesh.GetBoundsBox();
  EXPECT_TRUE(box.IsValid());
  // The minimum takes x from the second facet, y from its -2 and z from the first facet, so the
  // box spans both facets.
  ExpectPoint3(box.min, -1, -2, 0);
  ExpectPoint3(box.max, 1, 1, 5);
}

TEST(STLObject, AddFacetKeepsArrivalOrderAndDuplicates) {
  STLObject mesh;
  // AddFacet is called through the STLReader base; it returns false and still appends.
  STLReader& reader = mesh;
  const STLFacet a({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  const STLFacet b({0, 0, 1}, {1, 0, 1}, {0, 1, 1});
  EXPECT_FALSE(reader.AddFacet(a));
  mesh.PushFacet(b);
  EXPECT_FALSE(reader.AddFacet(a));
  // Facet a is appended twice, so duplicates are kept in arrival order.
  ASSERT_EQ(mesh.facets.size(), 3u);
  EXPECT_EQ(mesh.facets[0].vertices[0].z(), 0);
  EXPECT_EQ(mesh.facets[1].vertices[0].z(), 1);
  EXPECT_EQ(mesh.facets[2].vertices[0].z(), 0);
  EXPECT_TRUE(mesh.name.empty());
}

}  // namespace
}  // namespace lumo::util
