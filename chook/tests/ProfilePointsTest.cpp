/*
 * Checks ComputeProfilePoints against hand-worked outline coordinates. Each case starts from the
 * shared necked flat end mill, applies its change, computes the points and compares only the
 * points it lists, so any point it leaves out goes unchecked. A point's x is a radius from the
 * tool axis and its y a height from the tip. The base case shows this: DIA 10 puts P0 at x 5, and
 * LENGTH 75 puts P11 at y 75.
 */
#include "chook/ProfilePoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "chook/tests/ToolExamples.h"

namespace chook {
namespace {

// One expected coordinate: a pointer to the record member that holds the point, the label printed
// on failure, and the wanted x and y.
struct ExpectedPoint {
  ProfilePoint ToolFileRecord::*point;
  const char* label;
  double x, y;
};

struct PointsCase {
  const char* name;
  // Adjusts the base record before the points are computed; null keeps the base tool as it is.
  std::function<void(ToolFileRecord&)> change;
  std::vector<ExpectedPoint> expected;
};

using R = ToolFileRecord;

// A neck end at x 2, shoulder 30, length 60: the neck-to-shank cases.
void NeckEndAt2(ToolFileRecord& r) {
  // Neck diameter 4 puts the neck surface at radius x 2, which the neck-to-shank transition cases
  // start from, ending at y 30.
  r.NECK_DIA = 4;
  r.NECK_LENGTH = 5;
  r.shoulderLength = 30;
  r.LENGTH = 60;
}

TEST(ProfilePoints, FollowTheOutlineOfEveryFamilyAndTransition) {
  // The factors 0.0874886635 and 0.0349207695 in the tapered neck and tapered shank cases are tan
  // 5° and tan 2°. They multiply the neck length 5 and the shank length 75 − 35 = 40.
  const PointsCase cases[] = {
      {"necked flat end mill",
       nullptr,
       {{&R::P0, "P0", 5, 0},
        {&R::P1, "P1", 5, 20},
        {&R::P2, "P2", 0, 0},
        {&R::P3, "P3", 4.75, 20},
        {&R::P4, "P4", 4.75, 30},
        {&R::P5, "P5", 4.75, 30},
        {&R::P6, "P6", 4.75, 35},
        {&R::P7, "P7", 4.75, 35},
        {&R::P8, "P8", 5, 35},
        {&R::P9, "P9", 4.75, 35},
        {&R::P10, "P10", 5, 35},
        {&R::P11, "P11", 5, 75}}},
      {"ball end mill ignores its corner radius",
       [](R& r) {
         // A ball end is expected to put P0 on the axis and P2 at (5, 5), the radius of DIA 10,
         // whatever CRAD holds.
         r.TYPE = 200;
         r.CRAD = 1.5;
       },
       {{&R::P0, "P0", 0, 0}, {&R::P2, "P2", 5, 5}, {&R::P1, "P1", 5, 20}}},
      {"radius end mill",
       [](R& r) {
         // Corner radius 1 moves P0 in to x 4 and P2 up to y 1, while P1 stays on the flank at
         // radius 5.
         r.TYPE = 300;
         r.CRAD = 1;
       },
       {{&R::P0, "P0", 4, 0}, {&R::P2, "P2", 5, 1}, {&R::P1, "P1", 5, 20}}},
      {"taper radius end mill",
       [](R& r) {
         r.TYPE = 403;
         r.DIA = 6;
         r.FLUTE_LENGTH = 10;
         // With radius 3 and flute length 10, P1 lies at 3 + 10·tan 10° = 4.7632698. The same
         // value recurs in the sharp taper case.
         r.TAPER_ANGLE = 10;
         r.CRAD = 0.5;
       },
       {{&R::P0, "P0", 2.5868241, 0}, {&R::P2, "P2", 3.0728535, 0.4131759}, {&R::P1, "P1", 4.7632698, 10}}},
      {"taper ball end mill keeps P0 on the axis",
       [](R& r) {
         r.TYPE = 402;
         r.DIA = 6;
         r.FLUTE_LENGTH = 10;
         r.TAPER_ANGLE = 10;
         r.CRAD = 0.5;
       },
       {{&R::P0, "P0", 0, 0}, {&R::P2, "P2", 3.0728535, 0.4131759}}},
      {"sharp taper end mill",
       [](R& r) {
         r.TYPE = 400;
         r.DIA = 6;
         r.FLUTE_LENGTH = 10;
         r.TAPER_ANGLE = 10;
       },
       {{&R::P0, "P0", 3, 0}, {&R::P2, "P2", 0, 0}, {&R::P1, "P1", 4.7632698, 10}}},
      {"taper angle 90 leaves the flank straight",
       [](R& r) {
         r.TYPE = 403;
         // Angle 90 is expected to act as no taper: P1 stays at radius 5 and P2 coincides with P0
         // at (5, 0).
         r.TAPER_ANGLE = 90;
         r.CRAD = 0.5;
       },
       {{&R::P1, "P1", 5, 20}, {&R::P2, "P2", 5, 0}, {&R::P0, "P0", 5, 0}}},
      {"type 999 has no tip",
       [](R& r) { r.TYPE = 999; },
       {{&R::P0, "P0", 0, 0}, {&R::P1, "P1", 0, 0}, {&R::P2, "P2", 0, 0}, {&R::P3, "P3", 4.75, 20}}},
      {"type 0 has no tip", [](R& r) { r.TYPE = 0; }, {{&R::P0, "P0", 0, 0}, {&R::P1, "P1", 0, 0}}},
      {"tapered neck",
       [](R& r) { r.NECK_TAPERANGLE = 5; },
       {{&R::P6, "P6", 4.75 + 5 * 0.0874886635, 35}, {&R::P7, "P7", 4.75 + 5 * 0.0874886635, 35}}},
      {"no shank",
       [](R& r) { r.LENGTH = 35; },
       {{&R::P8, "P8", 4.75, 35}, {&R::P10, "P10", 4.75, 35}, {&R::P11, "P11", 4.75, 35}}},
      {"fillet onto a shank at its centre",
       [](R& r) {
         NeckEndAt2(r);
         r.NECK_RAD = 1;
         // Shank diameter 6 gives radius 3, the x of the fillet centre (2 + 1). The fillet
         // therefore ends at (3, 31) and meets the shank there directly.
         r.SHANK_DIA = 6;
       },
       {{&R::P7, "P7", 2, 30}, {&R::P9, "P9", 3, 31}, {&R::P8, "P8", 3, 31}}},
      {"fillet then a flat step out to a wider shank",
       [](R& r) {
         NeckEndAt2(r);
         r.NECK_RAD = 1;
         r.SHANK_DIA = 8;
       },
       {{&R::P9, "P9", 3, 31}, {&R::P8, "P8", 4, 31}, {&R::P11, "P11", 4, 60}}},
      {"fillet cut by a shank inside its centre",
       [](R& r) {
         NeckEndAt2(r);
         r.NECK_RAD = 1;
         // Shank radius 2.5 cuts the fillet circle, centre (3, 30) and radius 1, where dy = √(1 −
         // 0.5²) = 0.8660254. That gives P9 and P8 at y 30.8660254.
         r.SHANK_DIA = 5;
       },
       {{&R::P9, "P9", 2.5, 30.8660254}, {&R::P8, "P8", 2.5, 30.8660254}}},
      {"fillet that cannot reach a thinner shank becomes a flat step",
       [](R& r) {
         NeckEndAt2(r);
         r.NECK_RAD = 1;
         // Shank radius 1.5 is below the neck radius 2, so P9 stays at the neck end and P8 steps
         // inward at y 30.
         r.SHANK_DIA = 3;
       },
       {{&R::P7, "P7", 2, 30}, {&R::P9, "P9", 2, 30}, {&R::P8, "P8", 1.5, 30}}},
      {"cone",
       [](R& r) {
         NeckEndAt2(r);
         // The cone rises from radius 2 to 4 at 30°, covering 2 / tan 30° = 3.4641016 above y 30.
         r.NECK_ANGLE = 30;
         r.SHANK_DIA = 8;
       },
       {{&R::P8, "P8", 4, 33.4641016}, {&R::P10, "P10", 4, 33.4641016}}},
      {"cone with a rounded start",
       [](R& r) {
         NeckEndAt2(r);
         r.NECK_ANGLE = 30;
         // The round ends at (2 + 1 − cos 30°, 30 + sin 30°) = (2.1339746, 30.5). From there the
         // cone covers 1.8660254 / tan 30° = 3.2320508, up to y 33.7320508.
         r.NECK_RAD = 1;
         r.SHANK_DIA = 8;
       },
       {{&R::P9, "P9", 2.1339746, 30.5}, {&R::P8, "P8", 4, 33.7320508}}},
      {"neck angle 180 steps flat",
       [](R& r) {
         NeckEndAt2(r);
         // Angle 180 is expected as a flat step: P8 sits at shank radius 4, level with the neck
         // end at y 30.
         r.NECK_ANGLE = 180;
         r.SHANK_DIA = 8;
       },
       {{&R::P8, "P8", 4, 30}}},
      {"tapered shank",
       [](R& r) { r.SHANK_TAPERANGLE = 2; },
       {{&R::P10, "P10", 5, 35}, {&R::P11, "P11", 5 + 40 * 0.0349207695, 75}}},
  };
  for (const PointsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so no case's change carries into the next.
    ToolFileRecord record = examples::NeckedFlatEndmill();
    if (c.change) c.change(record);
    ComputeProfilePoints(record);
    for (const ExpectedPoint& e : c.expected) {
      // A tolerance of 1e-6 suits the seven decimals of the worked values.
      EXPECT_NEAR((record.*e.point).x, e.x, 1e-6) << e.label;
      EXPECT_NEAR((record.*e.point).y, e.y, 1e-6) << e.label;
    }
  }
}

}  // namespace
}  // namespace chook
