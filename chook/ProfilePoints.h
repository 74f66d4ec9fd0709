#pragma once
// The key points of a tool's half-section, from its dimensions.

#include "chook/ToolFileRecord.h"

namespace chook {

// Fills P0 ... P11 of the record from its type and dimensions. Points of parts
// the tool does not have stay where they are. An offset that would divide by
// a tangent of 0 (a taper angle of 90 degrees, a neck angle of 180) is taken
// as 0, and a neck-to-shank fillet that cannot reach a shank thinner than the
// neck becomes a flat step, so every record gets finite points.
void ComputeProfilePoints(ToolFileRecord& record);

// P7, P9 and P8, the transition from the neck end (P6) to the shank.
void ComputeNeckToShankPoints(ToolFileRecord& record);

}  // namespace chook
