/*
 * Keeps the process's table of per-control GL records and fills a record's model parts from a
 * mesh. Each record is owned by a unique_ptr in a slot vector. Add reuses the lowest empty slot
 * before growing the vector. Remove only empties a slot and never shrinks the vector, so later
 * slots keep their numbers. AddModelPart appends packed float arrays that RenderModel later
 * compiles into the model's display list, so parts must be added before that list is built.
 */
#include "norq/preview/GlContext.h"

#include "lumo/geometry/STLObject.h"

namespace norqs {

GlContextTable glContextTable;

int GlContextTable::Add() {
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    if (!slots_[slot]) {
      slots_[slot] = std::make_unique<glContext>();
      return static_cast<int>(slot);
    }
  }
  slots_.push_back(std::make_unique<glContext>());
  return static_cast<int>(slots_.size() - 1);
}

void GlContextTable::Remove(int slot) {
  if (slot >= 0 && static_cast<std::size_t>(slot) < slots_.size()) {
    slots_[slot].reset();
  }
}

// At expects a live slot; a slot past the end of the vector throws std::out_of_range.
glContext& GlContextTable::At(int slot) { return *slots_.at(slot); }

const glContext& GlContextTable::At(int slot) const { return *slots_.at(slot); }

int GlContextTable::Count() const {
  int count = 0;
  for (const auto& record : slots_) {
    count += record ? 1 : 0;
  }
  return count;
}

void AddModelPart(glContext& record, const lumo::util::STLObject& mesh, int materialKind) {
  PartRecord& part = record.parts.emplace_back();
  part.materialKind = materialKind;
  // Each facet gives three corners of three floats, which is 9 floats per facet; for example, 100
  // facets reserve 910 floats each for coordinates and normals.
  const std::size_t reserve = 9 * mesh.facets.size() + 10;
  part.cornerCoords.reserve(reserve);
  part.cornerNormals.reserve(reserve);
  // Only the whole-model box is widened here; SetTool sets the part boxes 1 to 3 from each mesh.
  lumo::math::BoundsBox& whole = record.bounds[0];
  for (const lumo::util::STLFacet& facet : mesh.facets) {
    for (const lumo::math::Point3& corner : facet.vertices) {
      part.cornerCoords.insert(
          part.cornerCoords.end(),
          {static_cast<float>(corner.x()), static_cast<float>(corner.y()), static_cast<float>(corner.z())});
      // Every corner repeats its facet's normal, so lighting is uniform across each triangle.
      part.cornerNormals.insert(part.cornerNormals.end(),
                                {static_cast<float>(facet.normal[0]), static_cast<float>(facet.normal[1]),
                                 static_cast<float>(facet.normal[2])});
      whole.Extend(corner);
    }
  }
}

}  // namespace norqs
