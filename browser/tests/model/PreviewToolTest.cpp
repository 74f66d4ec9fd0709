/*
 * Checks how a catalogue tool becomes the preview's norqs::Tool: PreviewShapeCode maps each type
 * code to a drawing shape code, and MakePreviewTool copies the dimensions field by field.
 */
#include "browser/model/PreviewTool.h"

#include <gtest/gtest.h>

namespace browser {
namespace {

TEST(PreviewShapeCode, MapsEveryTypeFamilyAndGivesZeroForTheRest) {
  const struct {
    int type;
    int shape;
  } kCases[] = {{100, 101}, {104, 101}, {199, 101}, {200, 102}, {203, 102}, {204, 108}, {205, 0},
                {299, 0},   {300, 103}, {302, 103}, {399, 103}, {400, 0},   {401, 101}, {402, 102},
                {403, 103}, {404, 0},   {999, 0},   {0, 0},     {-1, 0},    {-204, 0},  {99, 0}};
  // Families go by hundreds: 100 to 199 give 101 and 300 to 399 give 103, but in the 200s only 200
  // to 203 give 102 and 204 gives 108. Of the 400s, only 401 to 403 map, to the codes of their
  // base shapes, and every other code gives 0.
  for (const auto& c : kCases) EXPECT_EQ(static_cast<int>(PreviewShapeCode(c.type)), c.shape) << c.type;
}

TEST(MakePreviewTool, TakesEachDimensionFromItsCatalogueField) {
  CindralLib::ToolData tool;
  tool.TYPE = 204;
  tool.LENGTH = 1;
  tool.SHOLDER_LENGTH = 2;
  tool.FLUTE_LENGTH = 3;
  tool.DIA = 4;
  tool.CRAD = 5;
  tool.TAPER_ANGLE = 6;
  tool.NECK_DIA = 7;
  tool.NECK_LENGTH = 8;
  tool.NECK_TAPERANGLE = 9;
  tool.NECK_RAD = 10;
  tool.NECK_ANGLE = 11;
  tool.SHANK_DIA = 12;
  tool.SHANK_TAPERANGLE = 13;
  tool.TWIST_ANGLE = 99;  // not drawn

  // Each field has its own value, so each expectation shows the field it was copied from.
  const norqs::Tool preview = MakePreviewTool(tool);
  EXPECT_EQ(preview.shapeCode, 108);
  EXPECT_EQ(preview.length, 1);
  EXPECT_EQ(preview.shoulderLength, 2);
  EXPECT_EQ(preview.fluteLength, 3);
  EXPECT_EQ(preview.diameter, 4);
  // No catalogue field feeds the second diameter here, so it stays 0.
  EXPECT_EQ(preview.secondDiameter, 0);
  EXPECT_EQ(preview.cornerRadius, 5);
  EXPECT_EQ(preview.secondAngle, 9);  // the neck taper angle
  EXPECT_EQ(preview.taperAngle, 6);
  EXPECT_EQ(preview.neckDiameter, 7);
  EXPECT_EQ(preview.neckLength, 8);
  EXPECT_EQ(preview.neckTaperAngle, 9);
  EXPECT_EQ(preview.neckRadius, 10);
  EXPECT_EQ(preview.neckAngle, 11);
  EXPECT_EQ(preview.shankDiameter, 12);
  EXPECT_EQ(preview.shankTaperAngle, 13);
}

}  // namespace
}  // namespace browser
