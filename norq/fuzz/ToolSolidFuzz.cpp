// A tool record as a catalogue row may describe it to the preview: whatever its shape code and
// dimensions hold, every part builds within the facet cap and returns. The input is the record's
// bytes: the shape code (32-bit, little-endian), then its fifteen doubles in the record's order;
// a shorter input is padded with zero bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "lumo/geometry/STLObject.h"
#include "norq/model/CncTool.h"

constexpr std::size_t kDimensions = 15;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lumo::cnc::Tool tool;
  tool.Init();
  double* const dimensions[kDimensions] = {&tool.length,      &tool.shoulderLength, &tool.fluteLength,
                                           &tool.diameter,    &tool.secondDiameter, &tool.cornerRadius,
                                           &tool.secondAngle, &tool.taperAngle,     &tool.neckDiameter,
                                           &tool.neckLength,  &tool.neckTaperAngle, &tool.neckRadius,
                                           &tool.neckAngle,   &tool.shankDiameter,  &tool.shankTaperAngle};
  std::uint8_t record[sizeof(std::int32_t) + kDimensions * sizeof(double)] = {};
  std::memcpy(record, data, std::min(size, sizeof record));
  std::memcpy(&tool.shapeCode, record, sizeof(std::int32_t));
  const std::uint8_t* field = record + sizeof(std::int32_t);
  for (double* dimension : dimensions) {
    std::memcpy(dimension, field, sizeof(double));
    field += sizeof(double);
  }

  lumo::util::STLObject mesh;
  for (int part :
       {lumo::cnc::kCuttingPart, lumo::cnc::kNeckPart, lumo::cnc::kShankPart, lumo::cnc::kWholeTool}) {
    tool.CreateSolid(mesh, part);
    if (mesh.facets.size() > lumo::cnc::kMaxSolidFacets) std::abort();
  }
  return 0;
}
