/*
 * Solves cos(step / 2) = (r - t) / r for the step angle.
 */
#include "lumo/geometry/ArcStepAngle.h"

#include <cmath>

namespace lumo::math {

double ArcStepAngle(double r, double t) {
  const double chord = t <= r ? t : std::fabs(r) * 0.5;
  return 2.0 * std::acos((r - chord) / r);
}

}  // namespace lumo::math
