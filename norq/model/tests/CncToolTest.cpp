/*
 * Tests Init's reset of every field to the default member values and GetTypeGroup's mapping of a
 * shape code onto its hundred.
 */
#include "norq/model/CncTool.h"

#include <gtest/gtest.h>

namespace {

TEST(CncTool, InitResetsEveryFieldAndSetsTheSecondAngleTo90) {
  lumo::cnc::Tool tool;
  tool.shapeCode = 102;
  tool.diameter = 10;
  tool.secondAngle = 12;
  tool.shankTaperAngle = 3;
  tool.extraHeight = 4;
  tool.Init();
  EXPECT_EQ(tool.shapeCode, 0);
  EXPECT_EQ(tool.diameter, 0);
  EXPECT_EQ(tool.secondAngle, 90.0);
  EXPECT_EQ(tool.shankTaperAngle, 0);
  EXPECT_EQ(tool.extraHeight, 0);
}

TEST(CncTool, TypeGroupIsTheHundredThatHoldsTheShapeCode) {
  const struct {
    int code;
    int group;
  } cases[] = {{0, 0},     {99, 0},    {100, 100}, {199, 100}, {200, 200}, {299, 200},
               {300, 300}, {399, 300}, {401, 400}, {501, 500}, {599, 500}, {600, 0},
               {899, 0},   {900, 900}, {999, 900}, {1000, 0},  {-101, 0}};
  // GetTypeGroup reads only shapeCode, so one tool serves every case; 600, 899, 1000 and -101 lie
  // outside the six hundreds and give 0.
  lumo::cnc::Tool tool;
  for (const auto& c : cases) {
    tool.shapeCode = c.code;
    EXPECT_EQ(tool.GetTypeGroup(), c.group) << "shape code " << c.code;
  }
}

}  // namespace
