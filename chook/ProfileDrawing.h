#pragma once
// Draws a custom tool's half-section outline as lines and arcs on a level of
// the current drawing: x the radius, y the height above the tip (mm), in the
// host's top view at z 0, from the tip on the axis up to the top.

#include "chook/ToolFileRecord.h"

namespace chook {

// The whole outline, tip first.
void DrawToolProfile(const ToolFileRecord& record, int level);

// The tip and the flute part of the outline.
void DrawTipProfile(const ToolFileRecord& record, int level);

// One line from (x1, y1) to (x2, y2).
void DrawProfileLine(int level, double x1, double y1, double x2, double y2);

// One arc of `radius` between `a` and `b`, counter-clockwise. Side 1 takes the
// centre nearer the axis and runs from a to b; side 0 the centre farther out
// and runs from b to a. An arc too small to span its ends is drawn as the line
// between them; ends that coincide draw nothing.
void DrawProfileArc(int level, int side, double radius, const ProfilePoint& a, const ProfilePoint& b);

}  // namespace chook
