#pragma once
#include <cstddef>
#include <vector>

namespace lumo::util {
class STLObject;
}

namespace lumo::cnc {

// One conical band of a solid of revolution (mm).
struct ToolSegment {
  double upperDiameter = 0;  // diameter at the band's upper end
  double lowerDiameter = 0;  // diameter at the band's lower end
  double height = 0;         // vertical extent; 0 for a flat ring
};

// Bands ordered from the top of a part downward; each band's lower end lies at the next one's top.
using ToolSegmentStack = std::vector<ToolSegment>;

// Most sectors that one band is divided into. Below this the chord error of a band is far below a
// pixel; it keeps a tiny cutting diameter with a normal shank from building a huge mesh.
constexpr int kMaxSectorCount = 360;

// Inserts a flat ring wherever a band's lower diameter differs from the next band's upper one.
void InsertStepSegments(ToolSegmentStack& stack);

// The number of facets that RevolveSegments appends for the stack.
std::size_t RevolvedFacetCount(const ToolSegmentStack& stack, double tolerance);

// Appends the facets of the stack, its top at height topZ (mm), around the Z axis: a fan over the
// first band, each band's side, and a fan under the last band. The sector count of each band follows
// from its larger radius and the chord `tolerance` (mm).
void RevolveSegments(lumo::util::STLObject& out, const ToolSegmentStack& stack, double topZ,
                     double tolerance);

}  // namespace lumo::cnc
