#pragma once
#include <cstddef>
#include <cstdint>

#include "norq/model/ShapeCode.h"

namespace lumo::math {
class Poly;
}
namespace lumo::util {
class STLObject;
}

namespace lumo::cnc {

// Part numbers of a tool; any other number means the whole tool.
constexpr int kCuttingPart = 1;
constexpr int kNeckPart = 2;
constexpr int kShankPart = 3;
constexpr int kWholeTool = 0;

// Most facets of one revolved solid. The sample catalogue's largest tool has about 13,000 over its
// three parts; the cap bounds the mesh (128 bytes a facet) of a record whose radii are absurd.
constexpr std::size_t kMaxSolidFacets = 500000;

// The library's own description of a tool, which builds its half-section outline and the
// triangle solid of each part. The fields mean what those of norqs::Tool mean (millimetres,
// degrees); Init must run before a record is copied in.
class Tool {
 public:
  virtual ~Tool();

  // Resets every field: shape code 0, every dimension 0 except secondAngle 90 degrees.
  void Init();

  // 100, 200, 300, 400, 500 or 900 for the hundred that holds the shape code, else 0.
  int GetTypeGroup() const;

  norqs::ShapeCode Shape() const { return static_cast<norqs::ShapeCode>(shapeCode); }

  // The half-section outline of the whole tool or of one part (x: radius, y: height above the
  // tip, mm), from the axis up the contour and back to the axis; empty for a shape that is not
  // drawn from an outline. Arcs are cut into straight pieces within `tolerance` (mm). False when
  // an arc needed more pieces than lumo::math::kMaxArcPieces (it is then a chord).
  bool GetOutline(lumo::math::Poly& out, double tolerance, int part) const;

  // The triangle mesh of one part (z: height above the tip, mm); empty when the part has none,
  // and for every part of a tool whose outline cannot be cut and revolved within
  // lumo::math::kMaxArcPieces and kMaxSolidFacets.
  void CreateSolid(lumo::util::STLObject& out, int part) const;

  std::int32_t shapeCode = 0;
  double length = 0;
  double shoulderLength = 0;
  double fluteLength = 0;
  double diameter = 0;
  double secondDiameter = 0;
  double cornerRadius = 0;
  double secondAngle = 90.0;
  double taperAngle = 0;
  double neckDiameter = 0;
  double neckLength = 0;
  double neckTaperAngle = 0;
  double neckRadius = 0;
  double neckAngle = 0;
  double shankDiameter = 0;
  double shankTaperAngle = 0;
  double extraHeight = 0;  // height of the downward cylinder of shape 501 (mm)
};

}  // namespace lumo::cnc
