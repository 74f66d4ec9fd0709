#include "lumo/geometry/Point3.h"

#include <gtest/gtest.h>

#include "lumo/geometry/BoundsBox.h"
#include "lumo/geometry/Numeric.h"
#include "lumo/geometry/Size3.h"
#include "lumo/geometry/XY.h"
#include "lumo/geometry/tests/PointExpect.h"

namespace lumo::math {
namespace {

using testing::ExpectPoint3;

TEST(Numeric, IsEqualUsesAStrictAbsoluteTolerance) {
  EXPECT_TRUE(IsEqual(1.0, 1.0000005));
  EXPECT_FALSE(IsEqual(1.0, 1.000002));
  EXPECT_FALSE(IsEqual(1e9, 1e9 + 1e-3));
  EXPECT_EQ(Sign(0.5e-6), 0);
  EXPECT_EQ(Sign(-2e-6), -1);
  EXPECT_EQ(Sign(2e-6), 1);
}

TEST(Size3, IsEqualWithinToleranceButOperatorEqualsIsExact) {
  const Size3 a(1, 2, 3), b(1, 2, 3.0000001);
  EXPECT_TRUE(a.IsEqual(b));
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a == Size3(1, 2, 3));
  EXPECT_TRUE(lumo::XY<int>(3, 4) == lumo::XY<int>(3, 4));
  EXPECT_FALSE(lumo::XY<int>(3, 4) == lumo::XY<int>(3, 5));
}

struct RotationCase {
  const char* name;
  Size3 angles;
  Point3 from;
  Point3 to;
};

TEST(RotatePoint3, TurnsAboutYThenXThenZ) {
  const RotationCase cases[] = {
      {"about x", {kHalfPi, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"about y", {0, kHalfPi, 0}, {0, 0, 1}, {1, 0, 0}},
      {"about z", {0, 0, kHalfPi}, {1, 0, 0}, {0, 1, 0}},
      // x then z: (1,0,0) stays under x, then turns to (0,1,0) under z.
      {"x and z", {kHalfPi, 0, kHalfPi}, {1, 0, 0}, {0, 1, 0}},
      // y first takes (0,0,1) to (1,0,0), which x then leaves alone.
      {"x and y", {kHalfPi, kHalfPi, 0}, {0, 0, 1}, {1, 0, 0}},
      // All three: y takes (0,0,1) to (1,0,0), x leaves it, z takes it to (0,1,0).
      {"all three", {kHalfPi, kHalfPi, kHalfPi}, {0, 0, 1}, {0, 1, 0}},
  };
  for (const RotationCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectPoint3(RotatePoint3(Point3(), c.from, c.angles), c.to.x(), c.to.y(), c.to.z());
  }
}

TEST(RotatePoint3, LeavesTheCentreAndZeroAnglesAlone) {
  const Point3 centre(1, 2, 3);
  ExpectPoint3(RotatePoint3(centre, centre, Size3(0.3, 1.2, -2.0)), 1, 2, 3);
  const Point3 p(-4, 5.5, 7);
  const Point3 same = RotatePoint3(centre, p, Size3(0, 0, 0));
  EXPECT_EQ(same.x(), p.x());
  EXPECT_EQ(same.y(), p.y());
  EXPECT_EQ(same.z(), p.z());
  // About a centre: (2,2,3) is one unit along +x from the centre; a quarter turn about z puts it
  // one unit along +y.
  Point3 q(2, 2, 3);
  q.Rotate(centre, Size3(0, 0, kHalfPi));
  ExpectPoint3(q, 1, 3, 3);
}

TEST(Point3, MovesScalesAndBoundsItself) {
  Point3 p(3, 5, 7);
  p.Scale(Point3(1, 0, 0), Size3(2, 1, 1));
  ExpectPoint3(p, 5, 5, 7);
  p.Move(Size3(1, -1, 0.5));
  ExpectPoint3(p, 6, 4, 7.5);
  EXPECT_EQ(p.GetType(), 1);
  const BoundsBox box = p.GetBoundsBox();
  EXPECT_TRUE(box.IsValid());
  EXPECT_TRUE(box.min.IsEqual(p));
  EXPECT_TRUE(box.max.IsEqual(p));
}

TEST(Point3, ArithmeticWorksComponentWise) {
  Point3 p(1, 2, 3);
  p += Point3(1, 1, 1);
  ExpectPoint3(p, 2, 3, 4);
  ExpectPoint3(p - Point3(2, 2, 2), 0, 1, 2);
  ExpectPoint3(p / 2.0, 1, 1.5, 2);
  EXPECT_TRUE(p.IsEqual(Point3(2, 3, 4.0000005)));
  EXPECT_FALSE(p.IsEqual(Point3(2, 3.000002, 4)));
  const Point3 fromEigen(Eigen::Vector3d(7, 8, 9));
  ExpectPoint3(fromEigen, 7, 8, 9);
}

}  // namespace
}  // namespace lumo::math
