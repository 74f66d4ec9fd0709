#pragma once
// How a catalogue tool is described to the 3D preview: its shape code and the
// dimensions the preview draws.

#include "dbaccess/ToolRecords.h"
#include "norq/model/ShapeCode.h"
#include "norq/model/Tool.h"

namespace browser {

// The preview's shape for a tool-type code (TYPE): the square family flat, the
// ball types up to the slotting ball a ball, the lollipop its own, the radius
// family a corner radius, the three named taper types their plain counterparts;
// None (nothing drawn) for every other code.
norqs::ShapeCode PreviewShapeCode(int toolType);

// The preview record of a catalogue tool (lengths in mm, angles in degrees as
// the catalogue holds them).
norqs::Tool MakePreviewTool(const CindralLib::ToolData& tool);

}  // namespace browser
