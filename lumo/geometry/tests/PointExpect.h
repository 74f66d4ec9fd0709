#pragma once

#include <gtest/gtest.h>

#include "lumo/geometry/Point.h"
#include "lumo/geometry/Point3.h"

namespace lumo::math::testing {

// Computed coordinates are compared to 1e-9, well inside the library tolerance.
constexpr double kNear = 1e-9;

inline void ExpectPoint(const Point& actual, double x, double y) {
  EXPECT_NEAR(actual.x, x, kNear);
  EXPECT_NEAR(actual.y, y, kNear);
}

inline void ExpectPoint3(const Point3& actual, double x, double y, double z) {
  EXPECT_NEAR(actual.x(), x, kNear);
  EXPECT_NEAR(actual.y(), y, kNear);
  EXPECT_NEAR(actual.z(), z, kNear);
}

}  // namespace lumo::math::testing
