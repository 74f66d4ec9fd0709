#pragma once

#include <cmath>

namespace lumo::math {

// The one absolute tolerance of the geometry library: two values are equal when they differ by less.
inline constexpr double kEpsilon = 1e-6;

// Angle constants in radians.
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kThreeHalfPi = 4.71238898038469;
inline constexpr double kTwoPi = 6.283185307179586;

// True when |a - b| < kEpsilon (strictly).
inline bool IsEqual(double a, double b) { return std::fabs(a - b) < kEpsilon; }

// 0 when |v| < kEpsilon, +1 when v is positive, else -1.
inline int Sign(double v) {
  if (std::fabs(v) < kEpsilon) return 0;
  return v > 0 ? 1 : -1;
}

// Angles beyond this magnitude (radians) are reduced with fmod before a loop adds or subtracts 2 pi
// step by step: such a loop would take too long, and far out a step no longer changes the value.
inline double ReduceLargeAngle(double angle) {
  constexpr double kLargeAngle = 1000.0;
  return std::fabs(angle) > kLargeAngle ? std::fmod(angle, kTwoPi) : angle;
}

}  // namespace lumo::math
