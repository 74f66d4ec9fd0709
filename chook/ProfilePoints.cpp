/*
 * Computes the key points of a tool's half-section in four passes that must run in order: tip and
 * flutes, neck, the neck-to-shank transition, then the shank. Each pass reads points set by the
 * earlier ones, P6 for the transition and P8 for the shank, and writes only the points its part
 * needs. Angles are in degrees and converted to radians where used.
 */
#include "chook/ProfilePoints.h"

#include <cmath>

#include "chook/ToolTypes.h"

namespace chook {
namespace {

constexpr double kPi = 3.141592653589793;
// Profile dimensions closer than this are the same (mm, or degrees).
constexpr double kSame = 0.0001;

bool Same(double a, double b) { return std::fabs(a - b) < kSame; }

double Radians(double degrees) { return degrees * kPi / 180.0; }

// length / tangent, or 0 when the tangent is 0: the part then has no extent
// along that direction rather than an infinite one.
double OverTangent(double length, double tangent) { return Same(tangent, 0.0) ? 0.0 : length / tangent; }

void ComputeTipPoints(ToolFileRecord& r) {
  const double radius = r.DIA / 2.0;
  const double flute = r.FLUTE_LENGTH;
  if (IsFlatEndmill(r.TYPE)) {
    // A flat end's corner and flute top share the radius: DIA 10 and flutes of 20 give (5,0) and
    // (5,20).
    r.P0 = {radius, 0.0};
    r.P1 = {radius, flute};
  } else if (IsBallEndmill(r.TYPE)) {
    r.P0 = {0.0, 0.0};
    r.P2 = {radius, radius};
    r.P1 = {radius, flute};
  } else if (IsRadiusEndmill(r.TYPE)) {
    // The corner arc of a radius end mill starts on the bottom CRAD inside the radius and ends
    // CRAD up the side.
    r.P0 = {radius - r.CRAD, 0.0};
    r.P2 = {radius, r.CRAD};
    r.P1 = {radius, flute};
  } else if (IsTaperEndmill(r.TYPE)) {
    // TAPER_ANGLE is taken from the axis, so a 10 degree taper has a flank at 80 degrees from the
    // bottom.
    const double flankAngle = 90.0 - r.TAPER_ANGLE;  // from the bottom face, degrees
    const double tangent = std::tan(Radians(flankAngle));
    // Over the flutes the flank moves outward by flute / tan(flank): DIA 10, a 10 degree taper and
    // flutes of 20 give P1.x ≈ 5 + 3.53 = 8.53.
    r.P1 = {radius + OverTangent(flute, tangent), flute};
    if (Same(r.CRAD, 0.0)) {
      r.P0 = {radius, 0.0};
    } else {
      // The corner arc rises 2·CRAD·sin²(flank/2), which equals CRAD·(1 − cos flank); P2, where it
      // meets the flank, is shifted outward like P1.
      const double half = std::sin(Radians(flankAngle) / 2.0);
      const double height = 2.0 * r.CRAD * half * half;
      r.P2 = {radius + OverTangent(height, tangent), height};
      // For a taper ball, P0 is left as it was.
      if (r.TYPE != kTaperBallType) {
        r.P0 = {radius - height, 0.0};
      }
    }
  }
}

void ComputeNeckPoints(ToolFileRecord& r) {
  const double neckRadius = r.NECK_DIA / 2.0;
  const double neckEnd = r.FLUTE_LENGTH + r.NECK_LENGTH;
  // The neck is a cylinder of NECK_DIA from the flute top up NECK_LENGTH; P5 repeats P4 as the
  // start of the tapered part.
  r.P3 = {neckRadius, r.FLUTE_LENGTH};
  r.P4 = {neckRadius, neckEnd};
  r.P5 = r.P4;
  // P6 widens by tan(NECK_TAPERANGLE) per mm from the neck end up to the shoulder: radius 2 at 5
  // degrees over 10 mm gives about 2.87.
  r.P6 = {neckRadius + std::tan(Radians(r.NECK_TAPERANGLE)) * (r.shoulderLength - neckEnd), r.shoulderLength};
}

void ComputeShankPoints(ToolFileRecord& r) {
  // The shank starts where the transition ended; without a shank, P11 collapses onto P8.
  r.P10 = r.P8;
  if (Same(r.LENGTH, r.shoulderLength)) {
    r.P11 = r.P8;
  } else if (Same(r.SHANK_TAPERANGLE, 0.0)) {
    r.P11 = {r.P8.x, r.LENGTH};
  } else {
    // A tapered shank widens by tan(SHANK_TAPERANGLE) per mm from P8's height up to LENGTH.
    r.P11 = {r.P8.x + std::tan(Radians(r.SHANK_TAPERANGLE)) * (r.LENGTH - r.P8.y), r.LENGTH};
  }
}

}  // namespace

void ComputeNeckToShankPoints(ToolFileRecord& r) {
  // neckEnd is a radius, P6's x, not a height.
  const double neckEnd = r.P6.x;
  const double shank = r.SHANK_DIA / 2.0;
  const double fillet = r.NECK_RAD;
  const double top = r.shoulderLength;
  r.P7 = {neckEnd, top};
  r.P9 = {neckEnd, top};
  r.P8.y = top;

  if (Same(r.LENGTH, top)) {
    r.P8 = {neckEnd, top};
  } else if (Same(r.NECK_ANGLE, 0.0) && Same(fillet, 0.0)) {
    r.P8 = {shank, top};
  } else if (Same(r.NECK_ANGLE, 0.0)) {
    // The fillet rises a quarter circle from a flat step; a shank at exactly the centre's radius
    // meets it at its top, and a wider shank continues flat at top + fillet.
    const double centre = neckEnd + fillet;  // the fillet's centre is (centre, top)
    if (Same(shank, centre)) {
      r.P9 = r.P8 = {centre, top + fillet};
    } else if (shank > centre) {
      r.P9 = {centre, top + fillet};
      r.P8 = {shank, top + fillet};
    } else {
      // rise is the squared height at which the circle reaches the shank radius: fillet 2, centre
      // 5 and shank 4 give 4 − 1 = 3, so P8 lies at top + 1.73.
      const double rise = fillet * fillet - (centre - shank) * (centre - shank);
      // A shank thinner than the neck end lies outside the fillet's reach:
      // the neck then steps flat to the shank, as without a fillet.
      r.P8 = rise < 0.0 ? ProfilePoint{shank, top} : ProfilePoint{shank, top + std::sqrt(rise)};
      if (rise >= 0.0) r.P9 = r.P8;
    }
  } else if (Same(fillet, 0.0)) {
    // An angled step without a fillet rises (shank − neckEnd) / tan(NECK_ANGLE) above the
    // shoulder.
    r.P8 = {shank, top + OverTangent(shank - neckEnd, std::tan(Radians(r.NECK_ANGLE)))};
  } else {
    // The fillet turns the outline by the difference between neck angle and neck taper; P9 ends a
    // chord of that arc 2·fillet·sin(turn/2) long.
    const double turn = r.NECK_ANGLE - r.NECK_TAPERANGLE;
    const double chord = 2.0 * fillet * std::sin(Radians(turn / 2.0));
    const double direction = Radians((180.0 - turn) / 2.0 - r.NECK_TAPERANGLE);
    r.P9 = {neckEnd + chord * std::cos(direction), top + chord * std::sin(direction)};
    // From P9 the straight part climbs at the neck angle to the shank radius.
    r.P8 = {shank, r.P9.y + OverTangent(shank - r.P9.x, std::tan(Radians(r.NECK_ANGLE)))};
  }
}

void ComputeProfilePoints(ToolFileRecord& record) {
  ComputeTipPoints(record);
  ComputeNeckPoints(record);
  ComputeNeckToShankPoints(record);
  ComputeShankPoints(record);
}

}  // namespace chook
