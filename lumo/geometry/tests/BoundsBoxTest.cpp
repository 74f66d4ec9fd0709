/*
 * Tests for BoundsBox, a 3D box that starts empty and grows to take in each point passed to
 * Extend.
 */
#include "lumo/geometry/BoundsBox.h"

#include <gtest/gtest.h>

#include "lumo/geometry/tests/PointExpect.h"

namespace lumo::math {
namespace {

using testing::ExpectPoint3;

// An empty box holds min above max, so IsValid is false and the first Extend sets both corners to
// that point.
TEST(BoundsBox, StartsEmptyAndGrowsPointByPoint) {
  BoundsBox box;
  EXPECT_FALSE(box.IsValid());
  ExpectPoint3(box.min, 999999999.0, 999999999.0, 999999999.0);
  ExpectPoint3(box.max, -999999999.0, -999999999.0, -999999999.0);
  box.Extend(1, 2, 3);
  EXPECT_TRUE(box.IsValid());
  ExpectPoint3(box.min, 1, 2, 3);
  ExpectPoint3(box.max, 1, 2, 3);
  box.Extend(Point3(-1, 5, 3));
  ExpectPoint3(box.min, -1, 2, 3);
  ExpectPoint3(box.max, 1, 5, 3);
}

// IsValid allows max below min by up to a small tolerance: -0.5e-6 passes and -2e-6 fails.
TEST(BoundsBox, ToleratesAnInvertedAxisWithinTolerance) {
  BoundsBox box;
  box.Extend(0, 0, 0);
  box.max.x() = -0.5e-6;
  EXPECT_TRUE(box.IsValid());
  box.max.x() = -2e-6;
  EXPECT_FALSE(box.IsValid());
}

}  // namespace
}  // namespace lumo::math
