/*
 * Defines the session globals, builds a 2D arc from two points and a centre, and lifts an arc into
 * a view. It stores line or arc entities in the current document and logs each store as a host
 * call.
 */
#include "platform/mastercam/Geometry.h"

#include <cmath>
#include <numbers>

#include "platform/mastercam/Document.h"

double tol = platform::mastercam::kDefaultTol;
CTolerance g_sysTol(platform::mastercam::kDefaultSysTol);
int main_color = platform::mastercam::kDefaultColour;
McAttributes main_attrib;

void constr_arc(const McPoint2d& first, const McPoint2d& second, const McPoint2d& centre, bool clockwise,
                McArc2d* arc, bool* ok) {
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  // The radius comes from the first point only; the second point's distance is checked against tol
  // afterwards, for ok.
  const double radius = std::hypot(first.x - centre.x, first.y - centre.y);
  const double start = std::atan2(first.y - centre.y, first.x - centre.x);
  const double end = std::atan2(second.y - centre.y, second.x - centre.x);
  // The raw difference lies in (-2π, 2π), and the loops shift it into the requested direction.
  // Example: start 0 and end π/2, clockwise, gives π/2 - 2π = -3π/2.
  double sweep = end - start;
  // When the ends are within |tol|, the sweep is forced to exactly ±2π, so nearly equal ends never
  // give a tiny sweep.
  const bool sameEnds = std::hypot(second.x - first.x, second.y - first.y) <= std::fabs(tol);
  if (clockwise) {
    while (sweep >= 0.0) sweep -= kTwoPi;
    if (sameEnds) sweep = -kTwoPi;
  } else {
    while (sweep <= 0.0) sweep += kTwoPi;
    if (sameEnds) sweep = kTwoPi;
  }
  if (arc != nullptr) {
    *arc = McArc2d{centre, radius, start, sweep};
  }
  if (ok != nullptr) {
    const double secondRadius = std::hypot(second.x - centre.x, second.y - centre.y);
    *ok = radius > 0.0 && std::fabs(secondRadius - radius) <= std::fabs(tol);
  }
}

void arc_2d_to_3d(const McArc2d& arc, int view, double z, McArc3d* result) {
  if (result == nullptr) {
    return;
  }
  *result = McArc3d{McPoint3d{arc.centre.x, arc.centre.y, z}, arc.radius, arc.startAngle, arc.sweep, view};
}

void store_ent(McEntity* entity, McEntityHandle* stored, int bits, int colour, int level,
               const McAttributes& attributes, bool* ok, bool redraw) {
  auto& document = platform::mastercam::CurrentDocument();
  // Only lines and arcs are stored; for anything else ok is false and stored is -1.
  const bool valid = entity != nullptr && (entity->kind == kMcLineKind || entity->kind == kMcArcKind);
  if (ok != nullptr) {
    *ok = valid;
  }
  if (stored != nullptr) {
    *stored = -1;
  }
  if (!valid) {
    return;
  }
  entity->level = level;
  entity->colour = colour;
  entity->attributes = attributes;
  entity->bits = bits;
  // try_emplace puts the level in use and keeps any existing name or visibility.
  document.levels.try_emplace(level);
  document.entities.push_back(*entity);
  document.calls.push_back({"store_ent", 0, {double(entity->kind), double(level), redraw ? 1.0 : 0.0}, {}});
  // The handle is the entity's index in the document's entity vector.
  if (stored != nullptr) {
    *stored = static_cast<McEntityHandle>(document.entities.size() - 1);
  }
}
