#include "chook/ProfileDrawing.h"

#include <gtest/gtest.h>

#include <functional>

#include "chook/ProfilePoints.h"
#include "chook/tests/EntityText.h"
#include "chook/tests/ToolExamples.h"
#include "platform/mastercam/Document.h"

namespace chook {
namespace {

using platform::mastercam::CurrentDocument;
using platform::mastercam::ResetDocument;
using testing::DrawnEntities;
using Lines = std::vector<std::string>;

struct OutlineCase {
  const char* name;
  std::function<ToolFileRecord()> tool;
  Lines expected;
};

ToolFileRecord Changed(ToolFileRecord r, const std::function<void(ToolFileRecord&)>& change) {
  change(r);
  return r;
}

// Every case draws on level 100000, and its lines and arcs run from the tip up the side and then
// back to the axis at the top.
TEST(ProfileDrawing, DrawsEachOutlineInOrderFromTheTipUp) {
  const OutlineCase cases[] = {
      {"necked flat end mill",
       examples::NeckedFlatEndmill,
       {"L (0,0)-(5,0)", "L (5,0)-(5,20)", "L (5,20)-(4.75,20)", "L (4.75,20)-(4.75,30)",
        "L (4.75,30)-(4.75,35)", "L (4.75,35)-(5,35)", "L (5,35)-(5,75)", "L (5,75)-(0,75)"}},
      {"ball tip whose flute ends at the ball's top has no flank line",
       [] {
         // A diameter of 10 gives a ball radius of 5, so a flute length of 5 ends at the ball's
         // top point (5,5) and the arc reaches the shank directly.
         return Changed(examples::PlainTool(200, 10), [](ToolFileRecord& r) {
           r.FLUTE_LENGTH = 5;
           r.shoulderLength = 5;
         });
       },
       {"A (0,0)-(5,5) c(0,5) ccw", "L (5,5)-(5,75)", "L (5,75)-(0,75)"}},
      {"radius end mill's corner arc",
       [] { return examples::PlainTool(300, 10, 1); },
       {"L (0,0)-(4,0)", "A (4,0)-(5,1) c(4,1) ccw", "L (5,1)-(5,20)", "L (5,20)-(5,75)", "L (5,75)-(0,75)"}},
      {"sharp taper end mill",
       [] {
         // Tip radius 3 plus 2·tan45°=2 over the flute length reaches x=5 at y=2, exactly the
         // radius of the 10 mm shank.
         return Changed(examples::PlainTool(400, 6), [](ToolFileRecord& r) {
           r.TAPER_ANGLE = 45;
           r.FLUTE_LENGTH = 2;
           r.shoulderLength = 2;
           r.NECK_DIA = 10;
           r.SHANK_DIA = 10;
         });
       },
       {"L (0,0)-(3,0)", "L (3,0)-(5,2)", "L (5,2)-(5,75)", "L (5,75)-(0,75)"}},
      {"flute over the whole length closes straight to the axis",
       [] {
         return Changed(examples::PlainTool(100, 6), [](ToolFileRecord& r) {
           r.FLUTE_LENGTH = 75;
           r.shoulderLength = 75;
         });
       },
       {"L (0,0)-(3,0)", "L (3,0)-(3,75)", "L (3,75)-(0,75)"}},
      {"fillet from neck to shank runs from P9 back to P7",
       [] {
         // The fillet of radius 1 joins the neck at x=2 to the shank at x=3, so its centre is
         // (3,35) and it is drawn from (3,36) back to (2,35).
         return Changed(examples::NeckedFlatEndmill(), [](ToolFileRecord& r) {
           r.NECK_DIA = 4;
           r.NECK_RAD = 1;
           r.SHANK_DIA = 6;
         });
       },
       {"L (0,0)-(5,0)", "L (5,0)-(5,20)", "L (5,20)-(2,20)", "L (2,20)-(2,30)", "L (2,30)-(2,35)",
        "A (3,36)-(2,35) c(3,35) ccw", "L (3,36)-(3,75)", "L (3,75)-(0,75)"}},
      {"fillet that cannot reach a thinner shank becomes a flat step",
       [] {
         // A shank radius of 1.5 lies inside the neck radius of 2, so the outline steps in flat at
         // height 35 instead of drawing a fillet.
         return Changed(examples::NeckedFlatEndmill(), [](ToolFileRecord& r) {
           r.NECK_DIA = 4;
           r.NECK_RAD = 1;
           r.SHANK_DIA = 3;
         });
       },
       {"L (0,0)-(5,0)", "L (5,0)-(5,20)", "L (5,20)-(2,20)", "L (2,20)-(2,30)", "L (2,30)-(2,35)",
        "L (2,35)-(1.5,35)", "L (1.5,35)-(1.5,75)", "L (1.5,75)-(0,75)"}},
      {"shankless tool with a tapered neck closes at the taper's top only",
       [] {
         // Over the 5 mm from 30 to 35 the neck widens by 5·tan5°≈0.4374, from 4.75 to 5.1874, and
         // the outline closes at LENGTH 35.
         return Changed(examples::NeckedFlatEndmill(), [](ToolFileRecord& r) {
           r.NECK_TAPERANGLE = 5;
           r.LENGTH = 35;
         });
       },
       {"L (0,0)-(5,0)", "L (5,0)-(5,20)", "L (5,20)-(4.75,20)", "L (4.75,20)-(4.75,30)",
        "L (4.75,30)-(5.1874,35)", "L (5.1874,35)-(0,35)"}},
      {"shankless tool with a cylindrical neck closes at the neck's top",
       [] {
         return Changed(examples::NeckedFlatEndmill(),
                        [](ToolFileRecord& r) { r.LENGTH = r.shoulderLength = 30; });
       },
       {"L (0,0)-(5,0)", "L (5,0)-(5,20)", "L (5,20)-(4.75,20)", "L (4.75,20)-(4.75,30)",
        "L (4.75,30)-(0,30)"}},
  };
  for (const OutlineCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetDocument();
    ToolFileRecord record = c.tool();
    ComputeProfilePoints(record);
    DrawToolProfile(record, 100000);
    EXPECT_EQ(DrawnEntities(), c.expected);
  }
}

TEST(ProfileDrawing, TaperBallTipHasNoBottomLineAndItsArcStartsAtTheOrigin) {
  ResetDocument();
  ToolFileRecord record = examples::PlainTool(402, 6, 3);
  record.TAPER_ANGLE = 10;
  ComputeProfilePoints(record);
  DrawTipProfile(record, 100000);
  const auto& entities = CurrentDocument().entities;
  ASSERT_FALSE(entities.empty());
  EXPECT_EQ(entities[0].kind, kMcArcKind);
  EXPECT_EQ(DrawnEntities()[0].substr(0, 8), "A (0,0)-");
}

TEST(ProfileDrawing, ArcsWithoutACentreBecomeALineOrNothing) {
  ResetDocument();
  // The chord from (0,0) to (3,4) is 5 long, so 0.5 is too small a radius and a line is drawn;
  // coinciding ends draw nothing; 2.5 gives a half circle centred at the midpoint (1.5,2).
  DrawProfileArc(7, 1, 0.5, {0, 0}, {3, 4});  // radius below half the chord
  DrawProfileArc(7, 0, 2.0, {1, 1}, {1, 1});  // ends coincide
  DrawProfileArc(7, 1, 2.5, {0, 0}, {3, 4});  // exactly half the chord: a half circle
  EXPECT_EQ(DrawnEntities(), (Lines{"L (0,0)-(3,4)", "A (0,0)-(3,4) c(1.5,2) ccw"}));
}

TEST(ProfileDrawing, StoresEveryEntityOnTheLevelWithTheCurrentColourInTheTopView) {
  ResetDocument();
  // The current colour and attributes are set first, so that every stored entity can be checked
  // for carrying them along with level 123456 and z of 0.
  main_color = 3;
  main_attrib = McAttributes{4, 2};
  ToolFileRecord record = examples::PlainTool(300, 10, 1);
  ComputeProfilePoints(record);
  DrawToolProfile(record, 123456);
  ASSERT_FALSE(CurrentDocument().entities.empty());
  for (const McEntity& e : CurrentDocument().entities) {
    EXPECT_EQ(e.level, 123456);
    EXPECT_EQ(e.colour, 3);
    EXPECT_EQ(e.attributes.lineStyle, 4);
    EXPECT_EQ(e.attributes.lineWidth, 2);
    if (e.kind == kMcArcKind) {
      EXPECT_EQ(e.arc.view, 1);
      EXPECT_EQ(e.arc.centre.z, 0.0);
    } else {
      EXPECT_EQ(e.line.end1.z, 0.0);
      EXPECT_EQ(e.line.end2.z, 0.0);
    }
  }
}

}  // namespace
}  // namespace chook
