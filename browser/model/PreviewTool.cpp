/*
 * Describes a catalogue tool to the 3D preview. PreviewShapeCode turns the integer TYPE code into
 * a preview shape, and MakePreviewTool pairs that shape with the record's lengths, diameters and
 * angles, copied field by field. Both functions are pure: they share no state and need no call
 * order.
 */
#include "browser/model/PreviewTool.h"

#include <cstdint>

#include "dbaccess/CodeTables.h"

namespace browser {

norqs::ShapeCode PreviewShapeCode(int toolType) {
  using CindralLib::ToolType;
  using norqs::ShapeCode;
  // The integer is cast without a range check. The tests run in order and the first that holds
  // decides, so an unknown code falls through to None.
  const auto type = static_cast<ToolType>(toolType);
  if (FamilyOf(type) == ToolType::SquareEndmill) return ShapeCode::Flat;
  // Ball types are recognised by position: every enumerator declared from BallEndmill through
  // SlottingBall counts, so this depends on the declaration order of ToolType.
  if (type >= ToolType::BallEndmill && type <= ToolType::SlottingBall) return ShapeCode::Ball;
  if (type == ToolType::LongneckLolipop) return ShapeCode::Lollipop;
  if (FamilyOf(type) == ToolType::RadiusEndmill) return ShapeCode::CornerRadius;
  if (type == ToolType::TaperSquare) return ShapeCode::Flat;
  if (type == ToolType::TaperBall) return ShapeCode::Ball;
  if (type == ToolType::TaperRadius) return ShapeCode::CornerRadius;
  return ShapeCode::None;
}

norqs::Tool MakePreviewTool(const CindralLib::ToolData& tool) {
  norqs::Tool preview;
  // The shape enum is stored as its 32-bit integer value.
  preview.shapeCode = static_cast<std::int32_t>(PreviewShapeCode(tool.TYPE));
  preview.length = tool.LENGTH;
  preview.shoulderLength = tool.SHOLDER_LENGTH;
  preview.fluteLength = tool.FLUTE_LENGTH;
  preview.diameter = tool.DIA;
  // Set to zero here rather than read from the record.
  preview.secondDiameter = 0;
  preview.cornerRadius = tool.CRAD;
  // Read by the preview for plates only, which the browser never sends.
  preview.secondAngle = tool.NECK_TAPERANGLE;
  preview.taperAngle = tool.TAPER_ANGLE;
  preview.neckDiameter = tool.NECK_DIA;
  preview.neckLength = tool.NECK_LENGTH;
  // Same source as secondAngle above, so the two always carry equal values.
  preview.neckTaperAngle = tool.NECK_TAPERANGLE;
  preview.neckRadius = tool.NECK_RAD;
  preview.neckAngle = tool.NECK_ANGLE;
  preview.shankDiameter = tool.SHANK_DIA;
  preview.shankTaperAngle = tool.SHANK_TAPERANGLE;
  return preview;
}

}  // namespace browser
