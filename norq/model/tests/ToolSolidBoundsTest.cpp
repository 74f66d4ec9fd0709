// Records whose radii or lengths are absurd: every part builds within the caps, or none is built.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "lumo/geometry/STLObject.h"
#include "norq/model/CncTool.h"

namespace {

using lumo::cnc::kMaxSolidFacets;
using lumo::cnc::Tool;

// A long-neck radius end mill of the sample catalogue as the browser describes it: diameter 2,
// corner radius 0.5, flutes to 2 mm, a neck of 1.9 to 20 mm, 18 mm of straight neck before the
// line at 15 degrees to the axis, a shank of 3 widening at 15 degrees up to 80 mm.
Tool LongNeckRadiusMill() {
  Tool tool;
  tool.Init();
  tool.shapeCode = 103;
  tool.length = 80;
  tool.shoulderLength = 20;
  tool.fluteLength = 2;
  tool.diameter = 2;
  tool.cornerRadius = 0.5;
  tool.secondAngle = 0;
  tool.neckDiameter = 1.9;
  tool.neckLength = 18;
  tool.neckAngle = 15;
  tool.shankDiameter = 3;
  tool.shankTaperAngle = 15;
  return tool;
}

std::size_t FacetsOf(const Tool& tool, int part) {
  lumo::util::STLObject mesh;
  tool.CreateSolid(mesh, part);
  return mesh.facets.size();
}

TEST(ToolSolidBounds, TheExampleToolBuildsEveryPart) {
  for (int part : {1, 2, 3}) EXPECT_GT(FacetsOf(LongNeckRadiusMill(), part), 0u) << "part " << part;
}

TEST(ToolSolidBounds, AHugeCornerOrNeckRadiusBuildsNoPartOfTheTool) {
  const struct {
    const char* name;
    double Tool::*field;
    double value;
    double diameter;
  } cases[] = {
      // Arcs of far more pieces than an arc may have.
      {"corner radius -99999.999", &Tool::cornerRadius, -99999.999, 2},
      {"corner radius -99999.999, diameter 0.1", &Tool::cornerRadius, -99999.999, 0.1},
      {"neck radius 99999.999, diameter 0.1", &Tool::neckRadius, 99999.999, 0.1},
      // An arc of some 900 pieces, within its cap, whose bands need too many facets.
      {"neck radius 99999.999", &Tool::neckRadius, 99999.999, 2},
  };
  for (const auto& c : cases) {
    Tool tool = LongNeckRadiusMill();
    tool.*c.field = c.value;
    tool.diameter = c.diameter;
    for (int part : {1, 2, 3, 0}) EXPECT_EQ(FacetsOf(tool, part), 0u) << c.name << ", part " << part;
  }
}

TEST(ToolSolidBounds, AbsurdValuesInAnyDimensionBuildWithinTheFacetCap) {
  const struct {
    const char* name;
    double Tool::*field;
  } fields[] = {
      {"length", &Tool::length},
      {"shoulderLength", &Tool::shoulderLength},
      {"fluteLength", &Tool::fluteLength},
      {"diameter", &Tool::diameter},
      {"secondDiameter", &Tool::secondDiameter},
      {"cornerRadius", &Tool::cornerRadius},
      {"secondAngle", &Tool::secondAngle},
      {"taperAngle", &Tool::taperAngle},
      {"neckDiameter", &Tool::neckDiameter},
      {"neckLength", &Tool::neckLength},
      {"neckTaperAngle", &Tool::neckTaperAngle},
      {"neckRadius", &Tool::neckRadius},
      {"neckAngle", &Tool::neckAngle},
      {"shankDiameter", &Tool::shankDiameter},
      {"shankTaperAngle", &Tool::shankTaperAngle},
  };
  const double inf = std::numeric_limits<double>::infinity();
  const double values[] = {1e308, -1e308, inf, -inf, std::nan(""), 0, -10, 99999.999, -99999.999};
  // The shapes the browser sends, a flute taper, a neck radius, and the fixed solids.
  const int shapes[] = {101, 102, 103, 108, 104, 208, 301, 401, 999};
  for (int shape : shapes) {
    for (const auto& f : fields) {
      for (double value : values) {
        Tool tool = LongNeckRadiusMill();
        tool.shapeCode = shape;
        tool.secondDiameter = 2.4;
        tool.neckRadius = 0.4;
        if (shape == 301) tool.secondAngle = 90;
        tool.*f.field = value;
        for (int part : {1, 2, 3, 0}) {
          EXPECT_LE(FacetsOf(tool, part), kMaxSolidFacets)
              << "shape " << shape << ", " << f.name << " " << value << ", part " << part;
        }
      }
    }
  }
}

}  // namespace
