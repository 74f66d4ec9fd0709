/*
 * Tests Tool::CreateSolid, which fills a mesh with the solid of one part of a tool: 1 the cutting
 * part, 2 the neck, 3 the shank. Most shapes are revolved from stacked bands. Codes 401, 501, 999
 * and 301 build fixed cylinders, a cone and a plate instead, and only as part 1. Each call
 * replaces whatever the mesh held. The facet counts checked here, 49 sectors on a radius of 5, 58
 * on 7 and 35 on 2.5, equal those RevolveSegments gives at a chord tolerance of 0.01.
 */
#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <cmath>

#include "lumo/geometry/STLObject.h"
#include "norq/model/CncTool.h"
#include "norq/model/tests/MeshTestSupport.h"
#include "platform/testing/ExampleTools.h"

namespace {

using lumo::cnc::Tool;
using lumo::util::STLObject;
using meshtest::FlatFacesAt;
// Shape 101: diameter 10, 20 mm of flute, a shank of 10 up to 60 mm.
using platform::testing::SquareEndMill;

STLObject SolidOf(const Tool& tool, int part) {
  STLObject mesh;
  tool.CreateSolid(mesh, part);
  return mesh;
}

// 196 = 4 * 49, one band closed by a fan at each end. Without a neck the neck part is empty, and
// the shank runs from the flute top at 20 up to 60.
TEST(ToolSolid, FlatToolPartsAreSingleBandsOf49Sectors) {
  const Tool tool = SquareEndMill<Tool>();
  const STLObject cutting = SolidOf(tool, 1);
  ASSERT_EQ(cutting.facets.size(), 196u);
  EXPECT_EQ(FlatFacesAt(cutting, 20, +1).count, 49u);
  EXPECT_EQ(FlatFacesAt(cutting, 0, -1).count, 49u);
  EXPECT_NEAR(FlatFacesAt(cutting, 20, +1).maxRadius, 5, 1e-9);

  EXPECT_TRUE(SolidOf(tool, 2).facets.empty());

  const STLObject shank = SolidOf(tool, 3);
  ASSERT_EQ(shank.facets.size(), 196u);
  EXPECT_EQ(FlatFacesAt(shank, 60, +1).count, 49u);
  EXPECT_EQ(FlatFacesAt(shank, 20, -1).count, 49u);
}

TEST(ToolSolid, EachPartReplacesTheFacetsOfTheOneBefore) {
  const Tool tool = SquareEndMill<Tool>();
  STLObject mesh;
  tool.CreateSolid(mesh, 1);
  // An empty part clears the mesh rather than leaving the cutting part's facets in place.
  tool.CreateSolid(mesh, 2);
  EXPECT_TRUE(mesh.facets.empty());
  tool.CreateSolid(mesh, 3);
  EXPECT_EQ(mesh.facets.size(), 196u);
}

TEST(ToolSolid, BallEndClosesOnTheAxisWithADegenerateFan) {
  Tool tool = SquareEndMill<Tool>();
  tool.shapeCode = 102;
  const auto facets = meshtest::FacetsOf(SolidOf(tool, 1));
  // The bottom fan is the run of facets at the end that lie wholly at the tip.
  std::size_t fan = 0;
  while (fan < facets.size() && meshtest::AllAtHeight(facets[facets.size() - 1 - fan], 0)) ++fan;
  // The ball narrows to radius 0 at the tip, so its bottom fan collapses onto the axis and its
  // normals come out as zero. The second assert checks that the whole mesh is not one such fan.
  ASSERT_GE(fan, 2u);
  ASSERT_LT(fan, facets.size());
  for (std::size_t k = facets.size() - fan; k < facets.size(); ++k) {
    EXPECT_TRUE(meshtest::HasZeroNormal(facets[k])) << "facet " << k;
    for (const auto& v : facets[k].vertices) EXPECT_NEAR(meshtest::RadiusOf(v), 0, 1e-9);
  }
}

TEST(ToolSolid, PartsAreClosedByTheirOwnFansWithoutARingBetweenThem) {
  Tool tool = SquareEndMill<Tool>();
  tool.shoulderLength = 30;
  tool.neckDiameter = 8;
  const STLObject cutting = SolidOf(tool, 1);
  const STLObject neck = SolidOf(tool, 2);
  const STLObject shank = SolidOf(tool, 3);
  // Below the neck the cutting part is closed at its full radius, the neck only at its own.
  EXPECT_NEAR(FlatFacesAt(cutting, 20, +1).maxRadius, 5, 1e-9);
  // The neck, from 20 to 30 at radius 4, is capped at both ends at its own radius. The shank's
  // bottom fan is a full disc from the axis out to 5.
  EXPECT_NEAR(FlatFacesAt(neck, 20, -1).maxRadius, 4, 1e-9);
  EXPECT_NEAR(FlatFacesAt(neck, 30, +1).maxRadius, 4, 1e-9);
  const auto shankBottom = FlatFacesAt(shank, 30, -1);
  EXPECT_NEAR(shankBottom.maxRadius, 5, 1e-9);
  EXPECT_NEAR(shankBottom.minRadius, 0, 1e-9);
  // No facet faces up at the neck's bottom or down at its top, so no ring joins the neck to its
  // neighbours.
  EXPECT_EQ(FlatFacesAt(neck, 20, +1).count + FlatFacesAt(neck, 30, -1).count, 0u);
}

TEST(ToolSolid, SteppedBodyOf208GetsARingAtTheFluteTop) {
  Tool tool = SquareEndMill<Tool>();
  tool.shapeCode = 208;
  tool.shoulderLength = 30;
  tool.secondDiameter = 14;
  const STLObject cutting = SolidOf(tool, 1);
  // Bands {14, 14, 10}, the ring {14, 10, 0} facing down at z = 20, then the flute {10, 10, 20}.
  const auto ring = FlatFacesAt(cutting, 20, -1);
  EXPECT_EQ(ring.count, 2u * 58);  // 58 sectors on the ring's outer radius of 7
  EXPECT_NEAR(ring.minRadius, 5, 1e-9);
  EXPECT_NEAR(ring.maxRadius, 7, 1e-9);
  EXPECT_NEAR(FlatFacesAt(cutting, 30, +1).maxRadius, 7, 1e-9);
  // 58 for the top fan at radius 7, 2 * 58 for the body side, 2 * 58 for the ring, 2 * 49 for the
  // flute side and 49 for the bottom fan.
  EXPECT_EQ(cutting.facets.size(), 58u + 2 * 58 + 2 * 58 + 2 * 49 + 49);
}

// With a diameter of 0, every part of these shapes is empty, the neck and shank included.
TEST(ToolSolid, ToolOfNoDiameterHasNoFacets) {
  for (int code : {101, 102, 103, 108}) {
    Tool tool = SquareEndMill<Tool>();
    tool.shapeCode = code;
    tool.diameter = 0;
    tool.shoulderLength = 30;
    tool.neckDiameter = 8;
    for (int part : {1, 2, 3}) EXPECT_TRUE(SolidOf(tool, part).facets.empty()) << code << " part " << part;
  }
}

TEST(ToolSolid, FacetCountDoesNotGrowWithTheToolsSize) {
  Tool tool = SquareEndMill<Tool>();
  tool.shapeCode = 103;
  tool.cornerRadius = 1;
  tool.shoulderLength = 30;
  tool.neckDiameter = 8;
  tool.neckRadius = 2;
  Tool large = tool;
  // Every length and radius grows a hundredfold; equal counts mean the mesh resolution is relative
  // to the tool's size.
  for (double* d : {&large.diameter, &large.fluteLength, &large.shankDiameter, &large.length,
                    &large.cornerRadius, &large.shoulderLength, &large.neckDiameter, &large.neckRadius})
    *d *= 100;
  for (int part : {1, 2, 3})
    EXPECT_EQ(SolidOf(large, part).facets.size(), SolidOf(tool, part).facets.size()) << "part " << part;
}

TEST(ToolSolid, ShapesWithoutASolidOrWithoutThePartGiveAnEmptyMesh) {
  const struct {
    int code, part;
  } cases[] = {{0, 1},   {99, 1},  {300, 1}, {402, 1}, {600, 1}, {998, 1}, {301, 2}, {301, 3},
               {401, 2}, {401, 3}, {401, 0}, {501, 2}, {501, 3}, {999, 2}, {999, 3}};
  // Codes 301, 401, 501 and 999 build only part 1; the other codes listed build nothing.
  for (const auto& c : cases) {
    Tool tool = SquareEndMill<Tool>();
    tool.shapeCode = c.code;
    EXPECT_TRUE(SolidOf(tool, c.part).facets.empty()) << c.code << " part " << c.part;
  }
}

TEST(ToolSolid, CylinderOf401StandsFromTheTipToTheLength) {
  Tool tool = SquareEndMill<Tool>();
  tool.shapeCode = 401;
  tool.fluteLength = 5;  // not read by the cylinder
  const STLObject mesh = SolidOf(tool, 1);
  // The cylinder has diameter 10 and runs from 0 to the length of 60: 4 * 49 facets.
  EXPECT_EQ(mesh.facets.size(), 4u * 49);
  EXPECT_NEAR(FlatFacesAt(mesh, 60, +1).maxRadius, 5, 1e-9);
  EXPECT_EQ(FlatFacesAt(mesh, 0, -1).count, 49u);
}

TEST(ToolSolid, DownwardCylinderOf501HangsBelowTheTip) {
  Tool tool = SquareEndMill<Tool>();
  tool.shapeCode = 501;
  const STLObject disc = SolidOf(tool, 1);  // the extra height is 0 unless set
  // With no extra height the cylinder collapses to z = 0, yet it keeps all its facets.
  ASSERT_EQ(disc.facets.size(), 4u * 49);
  for (const auto& f : disc.facets) EXPECT_TRUE(meshtest::AllAtHeight(f, 0));

  tool.extraHeight = 3;
  const auto bounds = SolidOf(tool, 1).GetBoundsBox();
  EXPECT_NEAR(bounds.max.z(), 0, 1e-9);
  EXPECT_NEAR(bounds.min.z(), -3, 1e-9);
}

TEST(ToolSolid, FixedConeOf999IgnoresTheToolsDimensions) {
  Tool tool = SquareEndMill<Tool>();
  tool.shapeCode = 999;
  const auto facets = meshtest::FacetsOf(SolidOf(tool, 1));
  // 140 = 4 * 35, with facets 35 to 104 forming the side.
  ASSERT_EQ(facets.size(), 140u);  // 35 sectors on a radius of 2.5
  for (int k = 0; k < 35; ++k) {
    EXPECT_TRUE(meshtest::AllAtHeight(facets[k], 5)) << "top fan " << k;
    // Facets 105 to 139 form the apex fan, collapsed onto the axis with zero normals.
    EXPECT_TRUE(meshtest::AllAtHeight(facets[105 + k], 0)) << "apex fan " << k;
    EXPECT_TRUE(meshtest::HasZeroNormal(facets[105 + k])) << "apex fan " << k;
  }
  EXPECT_NEAR(FlatFacesAt(SolidOf(tool, 1), 5, +1).maxRadius, 2.5, 1e-9);
}

// The plate: the right triangle (0, 0), (L2, 0), (0, L2) of its own plane, stood up in XZ.
Tool PlateTool(double cornerRadius) {
  Tool tool;
  tool.Init();
  tool.shapeCode = 301;
  tool.fluteLength = 20;
  // The plate reads its corner radius from diameter and the length of its legs from fluteLength.
  tool.diameter = cornerRadius;
  tool.secondAngle = 90;
  tool.taperAngle = 0;
  return tool;
}

// Area of the facets facing -Y: the plate's front face, which lies in the XZ plane.
double FrontArea(const STLObject& mesh) {
  double area = 0;
  for (const auto& f : mesh.facets) {
    // A normal with a y component below -0.5 marks a facet of the front face; each triangle's area
    // is half the length of its edges' cross product.
    if (f.normal[1] > -0.5) continue;
    const Eigen::Vector3d e1 = f.vertices[1] - f.vertices[0], e2 = f.vertices[2] - f.vertices[0];
    area += e1.cross(e2).norm() / 2;
  }
  return area;
}

TEST(ToolSolid, PlateWithoutCornerRadiusIsTheExtrudedTriangle) {
  const STLObject mesh = SolidOf(PlateTool(0), 1);
  // 2 triangular faces plus 3 rectangular sides of 2 triangles each. The front is 20 * 20 / 2 =
  // 200, and the solid spans 0 to 4.76 in Y.
  EXPECT_EQ(mesh.facets.size(), 2u + 3 * 2);
  EXPECT_NEAR(FrontArea(mesh), 200, 1e-9);
  const auto bounds = mesh.GetBoundsBox();
  EXPECT_NEAR(bounds.min.x(), 0, 1e-9);
  EXPECT_NEAR(bounds.max.x(), 20, 1e-9);
  EXPECT_NEAR(bounds.min.y(), 0, 1e-9);
  EXPECT_NEAR(bounds.max.y(), 4.76, 1e-9);
  EXPECT_NEAR(bounds.min.z(), 0, 1e-9);
  EXPECT_NEAR(bounds.max.z(), 20, 1e-9);
}

TEST(ToolSolid, PlateCornersAreRoundedByTheDiameterAndEveryFaceLooksOutward) {
  const STLObject mesh = SolidOf(PlateTool(2), 1);
  // Rounding a corner of angle theta by r removes r^2 (cot(theta / 2) - (pi - theta) / 2).
  const double pi = 3.141592653589793;
  // With r = 2, cut(pi / 2) is about 0.86 and cut(pi / 4) about 4.94, so about 189.25 is expected.
  const auto cut = [pi](double theta) { return 4 * (1 / std::tan(theta / 2) - (pi - theta) / 2); };
  // The chords of the discretised arcs cut off a little more.
  EXPECT_NEAR(FrontArea(mesh), 200 - cut(pi / 2) - 2 * cut(pi / 4), 0.15);

  // The plate is convex: every face's normal points away from its centre.
  const lumo::math::Point3 centre(20.0 / 3, 4.76 / 2, 20.0 / 3);
  for (const auto& f : mesh.facets) {
    const Eigen::Vector3d mid = (f.vertices[0] + f.vertices[1] + f.vertices[2]) / 3.0;
    const Eigen::Vector3d normal(f.normal[0], f.normal[1], f.normal[2]);
    EXPECT_NEAR(normal.norm(), 1, 1e-9);
    EXPECT_GT(normal.dot(mid - centre), 0);
  }
}

// Legs of length 0 leave no plate to build.
TEST(ToolSolid, PlateOfNoSizeHasNoFacets) {
  Tool tool = PlateTool(2);
  tool.fluteLength = 0;
  EXPECT_TRUE(SolidOf(tool, 1).facets.empty());
}

}  // namespace
