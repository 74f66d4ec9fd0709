/*
 * Turns the profile points of a tool record into host lines and arcs on one level, storing each
 * entity at once with the host's main colour and attributes. DrawToolProfile draws the tip and
 * flutes through DrawTipProfile, then the neck, the neck-to-shank transition and the shank, and
 * closes the outline back to the axis at the top. The points must already be computed from the
 * record's dimensions; the drawing only decides which segments exist, by comparing points with the
 * host tolerance.
 */
#include "chook/ProfileDrawing.h"

#include <cmath>

#include "chook/ToolTypes.h"
#include "platform/mastercam/Geometry.h"

namespace chook {
namespace {

constexpr int kTopView = 1;
constexpr int kAliveBits = 1;

// The drawing compares with the host's own tolerance.
bool Same(double a, double b) { return std::fabs(a - b) < std::fabs(tol); }
bool Same(const ProfilePoint& a, const ProfilePoint& b) { return Same(a.x, b.x) && Same(a.y, b.y); }

// Every entity gets kAliveBits and the host's current main colour and attributes; the returned
// handle is not kept.
void Store(McEntity& entity, int level) {
  bool ok = false;
  McEntityHandle stored = -1;
  store_ent(&entity, &stored, kAliveBits, main_color, level, main_attrib, &ok, true);
}

void Line(int level, const ProfilePoint& from, const ProfilePoint& to) {
  DrawProfileLine(level, from.x, from.y, to.x, to.y);
}

// The point's height on the tool's axis, where each closing line ends.
ProfilePoint OnAxis(const ProfilePoint& p) { return {0.0, p.y}; }

}  // namespace

void DrawProfileLine(int level, double x1, double y1, double x2, double y2) {
  McEntity entity;
  entity.kind = kMcLineKind;
  entity.line = {{x1, y1, 0.0}, {x2, y2, 0.0}};
  Store(entity, level);
}

void DrawProfileArc(int level, int side, double radius, const ProfilePoint& a, const ProfilePoint& b) {
  const ProfilePoint middle{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
  const double dx = b.x - middle.x;
  const double dy = b.y - middle.y;
  // (dx, dy) runs from the chord's midpoint to b, so halfChord is half the distance between the
  // ends.
  const double halfChord = std::hypot(dx, dy);
  if (2.0 * halfChord <= std::fabs(tol)) {
    return;  // the ends coincide
  }
  // A radius of 1 between ends 3 apart has a half chord of 1.5, more than the radius plus the
  // tolerance, so a straight line is drawn.
  if (std::fabs(radius) < halfChord - std::fabs(tol)) {
    Line(level, a, b);
    return;
  }
  // Within the tolerance of the half chord the arc is a half circle.
  const double k = std::sqrt(std::fmax(0.0, radius * radius / (halfChord * halfChord) - 1.0));
  // Both candidate centres lie on the chord's perpendicular bisector, k half-chords from the
  // middle, so each is radius away from both ends: a (0,0), b (2,0), radius √2 give k 1 and
  // centres (1,-1) and (1,1).
  const McPoint2d c1{middle.x + k * dy, middle.y - k * dx};
  const McPoint2d c2{middle.x - k * dy, middle.y + k * dx};
  McPoint2d centre;
  McPoint2d first;
  McPoint2d second;
  // When both centres have the same x, side 1 takes c1 and side 0 takes c2.
  if (side == 1) {
    centre = c2.x < c1.x ? c2 : c1;
    first = {a.x, a.y};
    second = {b.x, b.y};
  } else {
    centre = c1.x > c2.x ? c1 : c2;
    first = {b.x, b.y};
    second = {a.x, a.y};
  }
  McArc2d arc;
  bool ok = false;
  constr_arc(first, second, centre, false, &arc, &ok);
  McEntity entity;
  entity.kind = kMcArcKind;
  arc_2d_to_3d(arc, kTopView, 0.0, &entity.arc);
  Store(entity, level);
}

void DrawTipProfile(const ToolFileRecord& r, int level) {
  const ProfilePoint origin{0.0, 0.0};
  // bottom is the point on the tip plane at P0's radius, the outer corner of a flat bottom face.
  const ProfilePoint bottom{r.P0.x, 0.0};
  bool arcDrawn = false;
  if (IsFlatEndmill(r.TYPE)) {
    Line(level, origin, bottom);
    Line(level, bottom, r.P1);
  } else if (IsBallEndmill(r.TYPE)) {
    DrawProfileArc(level, 1, r.DIA / 2.0, origin, r.P2);
    arcDrawn = true;
  } else if (IsRadiusEndmill(r.TYPE)) {
    Line(level, origin, r.P0);
    DrawProfileArc(level, 1, r.CRAD, r.P0, r.P2);
    arcDrawn = true;
  } else if (IsTaperEndmill(r.TYPE) && Same(r.CRAD, 0.0)) {
    Line(level, origin, r.P0);
    Line(level, r.P0, r.P1);
  } else if (IsTaperEndmill(r.TYPE)) {
    // A taper ball gets no bottom-face line; its arc is drawn from bottom only.
    if (r.TYPE != kTaperBallType) {
      Line(level, origin, bottom);
    }
    DrawProfileArc(level, 1, r.CRAD, bottom, r.P2);
    arcDrawn = true;
  }
  // After an arc, the flank from P2 up to P1 is drawn only when they differ in height; a ball
  // whose flute length equals its radius needs none.
  if (arcDrawn && !Same(r.P2.y, r.P1.y)) {
    Line(level, r.P2, r.P1);
  }
  // Flutes that run the full length close the outline at P1 straight to the axis; otherwise a step
  // goes to the neck start P3 when the radii differ.
  if (Same(r.FLUTE_LENGTH, r.LENGTH)) {
    Line(level, r.P1, OnAxis(r.P1));
  } else if (!Same(r.P1.x, r.P3.x)) {
    Line(level, r.P1, r.P3);
  }
}

void DrawToolProfile(const ToolFileRecord& r, int level) {
  const double top = r.shoulderLength;
  // A neck exists when the flutes end below the shoulder, a shank when the tool is longer than the
  // shoulder.
  const bool hasNeck = !Same(r.FLUTE_LENGTH, top);
  const bool hasShank = !Same(r.LENGTH, top);
  DrawTipProfile(r, level);
  if (hasNeck && !Same(r.P3.y, r.P4.y)) {
    Line(level, r.P3, r.P4);
    // Without a shank the cylindrical neck closes the outline only when it
    // reaches the top; below a tapered part the closing line would run
    // through the tool, so the tapered part closes it instead.
    if (!hasShank && Same(r.P4.y, top)) {
      Line(level, r.P4, OnAxis(r.P4));
    }
  }
  // A neck that ends below the shoulder continues as the tapered part from P5 to P6.
  if (hasNeck && !Same(r.P4.y, top)) {
    Line(level, r.P5, r.P6);
    if (!hasShank) {
      Line(level, r.P6, OnAxis(r.P6));
    }
  }
  if (hasShank) {
    // Without a fillet the step runs from P7 to P10, which the shank pass sets equal to P8, and is
    // skipped when P7 and P8 coincide.
    if (Same(r.NECK_RAD, 0.0)) {
      if (!Same(r.P7, r.P8)) {
        Line(level, r.P7, r.P10);
      }
    } else {
      // With a fillet, side 0 puts the arc's centre outward of the neck end; a straight piece then
      // reaches the shank start P8 when the arc stopped short of it.
      DrawProfileArc(level, 0, r.NECK_RAD, r.P7, r.P9);
      if (!Same(r.P9, r.P8)) {
        Line(level, r.P9, r.P8);
      }
    }
    // The shank runs from P10 to P11 and closes along the top back to the axis.
    Line(level, r.P10, r.P11);
    Line(level, r.P11, OnAxis(r.P11));
  }
}

}  // namespace chook
