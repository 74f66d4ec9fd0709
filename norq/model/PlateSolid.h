#pragma once

namespace lumo::util {
class STLObject;
}

namespace lumo::cnc {

class Tool;

// The planar plate of shape 301: a triangle with two sides of fluteLength at the tool's two side
// angles, its corners rounded by the diameter, extruded 4.76 mm and stood up in the XZ plane.
// Leaves `out` as it is when the triangle does not triangulate.
void BuildPlateSolid(const Tool& tool, lumo::util::STLObject& out);

}  // namespace lumo::cnc
