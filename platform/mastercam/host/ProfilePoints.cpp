#include "platform/mastercam/host/ProfilePoints.h"

#include <cmath>

namespace platform::mastercam {
namespace {

constexpr int kArcSteps = 32;
// Far beyond any screen, well inside an int.
constexpr double kMaxPixel = 1e8;

void AppendFinite(std::vector<McPoint2d>& points, double x, double y) {
  if (std::isfinite(x) && std::isfinite(y)) points.push_back({x, y});
}

}  // namespace

std::vector<McPoint2d> EntityPoints(const McEntity& entity) {
  std::vector<McPoint2d> points;
  if (entity.kind == kMcLineKind) {
    AppendFinite(points, entity.line.end1.x, entity.line.end1.y);
    AppendFinite(points, entity.line.end2.x, entity.line.end2.y);
    return points;
  }
  const McArc3d& arc = entity.arc;
  for (int i = 0; i <= kArcSteps; ++i) {
    const double angle = arc.startAngle + arc.sweep * i / kArcSteps;
    AppendFinite(points, arc.centre.x + arc.radius * std::cos(angle),
                 arc.centre.y + arc.radius * std::sin(angle));
  }
  return points;
}

std::optional<int> PixelOf(double position) {
  if (!(std::fabs(position) <= kMaxPixel)) return std::nullopt;
  return static_cast<int>(position);
}

}  // namespace platform::mastercam
