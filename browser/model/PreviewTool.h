#pragma once
// How a catalogue tool is described to the 3D preview: its shape code and the
// dimensions the preview draws.

#include "dbaccess/ToolRecords.h"
#include "norq/model/Tool.h"

namespace browser {

// The preview's shape code for a tool-type code: square families 101, ball
// 102, lollipop 108, radius 103, the taper shapes their plain counterparts;
// 0 (nothing drawn) for every other code.
int PreviewShapeCode(int toolType);

// The preview record of a catalogue tool (lengths in mm, angles in degrees as
// the catalogue holds them).
norqs::Tool MakePreviewTool(const CindralLib::ToolData& tool);

}  // namespace browser
