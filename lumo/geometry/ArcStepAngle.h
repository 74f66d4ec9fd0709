#pragma once

namespace lumo::math {

// The angle (radians) that one straight piece may span on a circle of radius r (mm) so that it
// deviates from the circle by at most the chord tolerance t (mm); a tolerance above the radius is
// replaced by half the radius. Callers pass a positive radius; r = 0 gives NaN and t = 0 gives 0,
// which callers that divide by the result detect as a non-finite piece count.
double ArcStepAngle(double r, double t);

}  // namespace lumo::math
