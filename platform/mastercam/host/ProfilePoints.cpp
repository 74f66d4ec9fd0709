/*
 * Does the arithmetic of the profile drawing: an entity's points, checked positions as pixels, and
 * one common scale for drawings placed side by side. Points that are not finite are dropped when
 * gathered, so bounds and scale rest on finite points only.
 */
#include "platform/mastercam/host/ProfilePoints.h"

#include <algorithm>
#include <cmath>

namespace platform::mastercam {
namespace {

constexpr int kArcSteps = 32;
// Far beyond any screen, well inside an int.
constexpr double kMaxPixel = 1e8;

// Leaves out NaN and infinite coordinates, so the bounds stay finite.
void AppendFinite(std::vector<McPoint2d>& points, double x, double y) {
  if (std::isfinite(x) && std::isfinite(y)) points.push_back({x, y});
}

}  // namespace

std::vector<McPoint2d> EntityPoints(const McEntity& entity) {
  std::vector<McPoint2d> points;
  // Any kind other than a line is drawn as an arc.
  if (entity.kind == kMcLineKind) {
    AppendFinite(points, entity.line.end1.x, entity.line.end1.y);
    AppendFinite(points, entity.line.end2.x, entity.line.end2.y);
    return points;
  }
  const McArc3d& arc = entity.arc;
  for (int i = 0; i <= kArcSteps; ++i) {
    // 33 points make 32 chords; the angle goes from startAngle by sweep in radians, so a quarter
    // sweep of π/2 steps π/64, and a negative sweep runs clockwise.
    const double angle = arc.startAngle + arc.sweep * i / kArcSteps;
    AppendFinite(points, arc.centre.x + arc.radius * std::cos(angle),
                 arc.centre.y + arc.radius * std::sin(angle));
  }
  return points;
}

std::optional<int> PixelOf(double position) {
  // Written as a negated <= so that NaN, for which every comparison is false, is rejected too.
  if (!(std::fabs(position) <= kMaxPixel)) return std::nullopt;
  return static_cast<int>(position);
}

void ProfileBounds::Add(const McPoint2d& point) {
  // The bounds start at opposite infinities, so the first point sets all four values.
  minX = std::min(minX, point.x);
  maxX = std::max(maxX, point.x);
  minY = std::min(minY, point.y);
  maxY = std::max(maxY, point.y);
}

ProfileLayout LayOutProfiles(const std::vector<ProfileBounds>& levels, double width, double height) {
  double totalWidth = 0, tallest = 0;
  for (const ProfileBounds& level : levels) {
    // A level without a finite point takes no width and does not set the height.
    if (level.IsEmpty()) continue;
    totalWidth += level.maxX - level.minX;
    tallest = std::max(tallest, level.maxY - level.minY);
  }
  ProfileLayout layout;
  // The 1e-9 floor guards a drawing of zero width or height, such as one point or a vertical line.
  // Example: widths 10 and 30 mm, tallest 20 mm, 400 by 100 pixels give min(400/40, 100/20) = 5
  // pixels per millimetre.
  layout.scale = std::min(width / std::max(totalWidth, 1e-9), height / std::max(tallest, 1e-9));
  // Finite points far apart can still give no finite scale.
  layout.height = PixelOf(tallest * layout.scale).value_or(0);
  for (const ProfileBounds& level : levels) {
    // Empty levels keep a zero width so widths stay aligned with the bounds given.
    layout.widths.push_back(level.IsEmpty() ? 0
                                            : PixelOf((level.maxX - level.minX) * layout.scale).value_or(0));
  }
  return layout;
}

}  // namespace platform::mastercam
