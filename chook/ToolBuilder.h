#pragma once
// Turns a classified tool record into a host tool with its dimensions,
// cutting parameters, holder and, for a custom tool, its drawn profile, and
// adds it to the current tool list.

#include "chook/ToolFileRecord.h"

namespace Cnc::Tool {
class TlAssembly;
class TlToolEndmill;
}  // namespace Cnc::Tool

namespace chook {

// Builds the tool of `record` (with its profile points). `custom` greater
// than 0 draws the outline on `level`, names and hides the level, and points
// the tool's custom profile at it (never for a lollipop). A type the host has
// no tool for is refused with a message and nothing is added.
void BuildMastercamTool(const ToolFileRecord& record, int level, int custom);

// The shape pass for end mills of types 100 to 499: name, diameters, lengths,
// flutes, corner and taper.
void ApplyEndmillShape(const ToolFileRecord& record, Cnc::Tool::TlToolEndmill& tool);

// Gives the assembly a cylindrical main holder of the record's holder
// diameter and length.
void CreateMainHolder(const ToolFileRecord& record, Cnc::Tool::TlAssembly& assembly);

}  // namespace chook
