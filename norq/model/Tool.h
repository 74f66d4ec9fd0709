#pragma once
#include <cstdint>

#include "norq/model/ShapeCode.h"

namespace norqs {

// A cutting tool as a client program describes it to the preview: the shape code and the
// fifteen dimensions and angles. Lengths in millimetres, angles in degrees. Heights are
// measured from the tool tip upward.
struct Tool {
  std::int32_t shapeCode = 0;  // the outline or solid drawn: see ShapeCode
  double length = 0;           // L: height of the top of the shank
  double shoulderLength = 0;   // L1: height at which the neck ends (0: no neck); 208: height of the step
  double fluteLength = 0;      // L2: top of the cutting part; 108: top of the ball; 301: plate side
  double diameter = 0;         // D: cutting diameter; 301: the plate's corner radius
  double secondDiameter = 0;   // D': 104 flute top diameter, 208 stepped body diameter
  double cornerRadius = 0;     // R: tip radius of 103 (convex) and 106 (concave)
  double secondAngle = 0;      // 301: second side angle
  double taperAngle = 0;       // flute taper; 301: first side angle
  double neckDiameter = 0;     // D2
  double neckLength = 0;       // L3: straight neck inserted before the taper when neckAngle is set
  double neckTaperAngle = 0;   // the neck widens by tan(angle) per unit of height
  double neckRadius = 0;       // R1: arc at the upper end of the neck
  double neckAngle = 0;        // angle to the axis of the line from the neck to the shank
  double shankDiameter = 0;    // D1
  double shankTaperAngle = 0;  // the shank widens by tan(angle) per unit of height
};

}  // namespace norqs
