#include "norq/model/PlateSolid.h"

#include <cmath>
#include <vector>

#include "lumo/geometry/Numeric.h"
#include "lumo/geometry/PlanarMath.h"
#include "lumo/geometry/PointArray.h"
#include "lumo/geometry/Poly.h"
#include "lumo/geometry/STLObject.h"
#include "lumo/geometry/Triangulate.h"
#include "norq/model/CncTool.h"

namespace lumo::cnc {
namespace {

using lumo::math::Point;
using lumo::math::Point3;
using lumo::util::STLFacet;

constexpr double kDegree = 0.017453292519943295;  // radians per degree
constexpr double kPlateThickness = 4.76;          // mm
constexpr double kPlateTolerance = 0.01;          // chord tolerance of the rounded corners (mm)

Point3 At(const Point& p, double z) { return Point3(p.x, p.y, z); }

// The plate's outline in its own plane, closed and counter-clockwise, arcs cut into straight pieces.
// False when a rounded corner needed more pieces than the cap.
bool PlateOutline(const Tool& tool, lumo::math::Poly& outline) {
  const Point p0(0, 0);
  const Point p2 = lumo::math::RotatePoint(p0, Point(0, tool.fluteLength), -tool.taperAngle * kDegree);
  const Point p1 = lumo::math::RotatePoint(p0, p2, -tool.secondAngle * kDegree);

  outline.AddPoint(p0);
  outline.AddPoint(p1);
  outline.AddPoint(p2);
  if (std::fabs(p2.x - p0.x) >= 1e-6 || std::fabs(p2.y - p0.y) >= 1e-6) outline.AddPoint(p0);
  if (std::fabs(tool.diameter) >= 1e-6) {
    outline.RoundCorner(p0, tool.diameter);
    outline.RoundCorner(p1, tool.diameter);
    outline.RoundCorner(p2, tool.diameter);
  }
  if (!outline.Discretize(kPlateTolerance)) return false;
  outline.MakeCounterClockwise();
  outline.Discretize(kPlateTolerance);
  outline.discretized = true;
  outline.tolerance = kPlateTolerance;
  return true;
}

}  // namespace

void BuildPlateSolid(const Tool& tool, lumo::util::STLObject& out) {
  lumo::math::Poly outline;
  if (!PlateOutline(tool, outline)) return;
  std::vector<lumo::math::Triangle> triangles;
  if (lumo::math::Triangulate(outline, lumo::math::PolyArray(), triangles) == 0) return;

  for (const auto& t : triangles) {
    const auto& [a, b, c] = t.points;
    out.PushFacet(STLFacet(At(a, 0), At(b, 0), At(c, 0)));
    out.PushFacet(STLFacet(At(a, -kPlateThickness), At(c, -kPlateThickness), At(b, -kPlateThickness)));
  }
  lumo::math::PointArray ring;
  outline.GetPoints(ring);
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    const Point& p = ring[i];
    const Point& q = ring[i + 1];
    out.PushFacet(STLFacet(At(p, 0), At(p, -kPlateThickness), At(q, -kPlateThickness)));
    out.PushFacet(STLFacet(At(q, -kPlateThickness), At(q, 0), At(p, 0)));
  }
  // Stand the plate up: its plane's y becomes +Z, the extrusion lies on the +Y side.
  out.Rotate(Point3(0, 0, 0), lumo::math::Size3(lumo::math::kHalfPi, 0, 0));
}

}  // namespace lumo::cnc
