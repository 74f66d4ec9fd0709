#include "browser/model/PreviewTool.h"

namespace browser {

int PreviewShapeCode(int toolType) {
  if (toolType >= 100 && toolType <= 199) return 101;
  if (toolType >= 200 && toolType <= 203) return 102;
  if (toolType == 204) return 108;
  if (toolType >= 300 && toolType <= 399) return 103;
  if (toolType == 401) return 101;
  if (toolType == 402) return 102;
  if (toolType == 403) return 103;
  return 0;
}

norqs::Tool MakePreviewTool(const CindralLib::ToolData& tool) {
  norqs::Tool preview;
  preview.shapeCode = PreviewShapeCode(tool.TYPE);
  preview.length = tool.LENGTH;
  preview.shoulderLength = tool.SHOLDER_LENGTH;
  preview.fluteLength = tool.FLUTE_LENGTH;
  preview.diameter = tool.DIA;
  preview.secondDiameter = 0;
  preview.cornerRadius = tool.CRAD;
  // Read by the preview for plates only, which the browser never sends.
  preview.secondAngle = tool.NECK_TAPERANGLE;
  preview.taperAngle = tool.TAPER_ANGLE;
  preview.neckDiameter = tool.NECK_DIA;
  preview.neckLength = tool.NECK_LENGTH;
  preview.neckTaperAngle = tool.NECK_TAPERANGLE;
  preview.neckRadius = tool.NECK_RAD;
  preview.neckAngle = tool.NECK_ANGLE;
  preview.shankDiameter = tool.SHANK_DIA;
  preview.shankTaperAngle = tool.SHANK_TAPERANGLE;
  return preview;
}

}  // namespace browser
