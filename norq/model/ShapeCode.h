#pragma once
#include <cstdint>

namespace norqs {

// The shape codes of norqs::Tool. The codes of the hundreds 100 and 200 are drawn from the
// tool's outline and named after its tip (a code that draws the same tip as an earlier one
// carries its number); every other code of those hundreds has a point with 23-degree flanks.
// Four single codes are fixed solids; any other code draws nothing.
enum class ShapeCode : std::int32_t {
  None = 0,
  Flat = 101,
  Ball = 102,
  CornerRadius = 103,          // convex, of cornerRadius
  FlatToSecondDiameter = 104,  // the flutes run out to secondDiameter instead of the taper
  Point45 = 105,               // flanks 45 degrees above the horizontal
  ConcaveRadius = 106,         // of cornerRadius, flaring outward
  Flat107 = 107,
  Lollipop = 108,  // a ball up to fluteLength, no flute line
  Point201 = 201,  // flanks 45 degrees, as Point45
  Flat203 = 203,
  Flat204 = 204,
  Flat205 = 205,
  Flat206 = 206,
  SteppedBody = 208,       // flat; a body of secondDiameter up to shoulderLength
  Plate = 301,             // planar plate
  Cylinder = 401,          // diameter by length
  DownwardCylinder = 501,  // diameter by extraHeight, below the tip
  Cone = 999,              // fixed cone
};

}  // namespace norqs
