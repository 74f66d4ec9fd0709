// The triangle solid of a tool part: the revolved outline, or one of the fixed solids.
#include <cmath>
#include <iterator>

#include "lumo/geometry/Poly.h"
#include "lumo/geometry/STLObject.h"
#include "norq/model/CncTool.h"
#include "norq/model/PlateSolid.h"
#include "norq/model/ToolSegment.h"

namespace lumo::cnc {
namespace {

// Chord tolerance of the fixed revolved solids (mm).
constexpr double kFixedSolidTolerance = 0.01;
// The fixed cone: base diameter and height (mm).
constexpr double kConeSize = 5.0;

// A single band revolved with its top at z = 0, then lifted by `lift` (mm).
void RevolveSingleBand(lumo::util::STLObject& out, const ToolSegment& band, double lift) {
  ToolSegmentStack stack{band};
  InsertStepSegments(stack);
  RevolveSegments(out, stack, 0, kFixedSolidTolerance);
  if (lift != 0) out.Move(lumo::math::Size3(0, 0, lift));
}

// The outline of the part, reversed to run from its top down, cut into bands at every vertex;
// topZ is the height of its top. False when an arc of the outline needed more pieces than the cap.
bool OutlineBands(const Tool& tool, double tolerance, int part, ToolSegmentStack& stack, double& topZ) {
  lumo::math::Poly outline;
  const bool withinCap = tool.GetOutline(outline, tolerance, part);
  if (outline.empty()) return withinCap;
  outline.Reverse();

  topZ = outline.front().point.y;
  auto prev = outline.begin();
  for (auto cur = std::next(prev); cur != outline.end(); prev = cur++) {
    const double dy = prev->point.y - cur->point.y;
    if (std::fabs(dy) >= 1e-6) stack.push_back({2 * prev->point.x, 2 * cur->point.x, dy});
  }
  InsertStepSegments(stack);
  return withinCap;
}

void RevolveOutline(const Tool& tool, lumo::util::STLObject& out, int part) {
  // Both tolerances follow the cutting diameter, so the facet count does not grow with the size.
  const double t = tool.diameter / 10.0;
  const double outlineTolerance = t * 0.005;
  const double revolveTolerance = t * 0.01;
  const auto withinBounds = [&](int which, ToolSegmentStack& stack, double& topZ) {
    return OutlineBands(tool, outlineTolerance, which, stack, topZ) &&
           RevolvedFacetCount(stack, revolveTolerance) <= kMaxSolidFacets;
  };

  // The whole tool decides, so that a tool beyond the bounds shows no part at all.
  ToolSegmentStack whole, stack;
  double wholeTopZ = 0, topZ = 0;
  if (!withinBounds(kWholeTool, whole, wholeTopZ) || !withinBounds(part, stack, topZ)) return;
  RevolveSegments(out, stack, topZ, revolveTolerance);
}

}  // namespace

void Tool::CreateSolid(lumo::util::STLObject& out, int part) const {
  out.facets.clear();
  switch (Shape()) {
    case norqs::ShapeCode::Cylinder:
      if (part == kCuttingPart) RevolveSingleBand(out, {diameter, diameter, length}, length);
      break;
    case norqs::ShapeCode::Plate:
      if (part == kCuttingPart) BuildPlateSolid(*this, out);
      break;
    case norqs::ShapeCode::DownwardCylinder:
      if (part == kCuttingPart) RevolveSingleBand(out, {diameter, diameter, extraHeight}, 0);
      break;
    case norqs::ShapeCode::Cone:
      if (part == kCuttingPart) RevolveSingleBand(out, {kConeSize, 0, kConeSize}, kConeSize);
      break;
    default:
      RevolveOutline(*this, out, part);
      break;
  }
}

}  // namespace lumo::cnc
