#pragma once

#include "lumo/geometry/BoundsBox.h"
#include "norq/preview/OpenGLHelper.h"

#include <array>
#include <memory>
#include <vector>

namespace lumo::util {
class STLObject;
}

namespace norqs {

// One drawn part of the model: triangle corners and their facet normals, packed three floats per
// corner and three corners per triangle, ready for the vertex and normal arrays.
struct PartRecord {
  int materialKind = 0;
  std::vector<float> cornerCoords;   // mm
  std::vector<float> cornerNormals;  // unit vectors, the facet's normal for each of its corners
};

// Light 0 as the fixed-function pipeline takes it; the defaults are OpenGL's own for light 0.
struct LightSource {
  std::array<float, 4> position{0.0f, 0.0f, 1.0f, 0.0f};
  std::array<float, 4> ambient{0.0f, 0.0f, 0.0f, 1.0f};
  std::array<float, 4> diffuse{1.0f, 1.0f, 1.0f, 1.0f};
  std::array<float, 4> specular{1.0f, 1.0f, 1.0f, 1.0f};
  std::array<float, 3> spotDirection{0.0f, 0.0f, -1.0f};
  float spotExponent = 0.0f;
  float spotCutoff = 180.0f;  // degrees
  float constantAttenuation = 1.0f;
  float linearAttenuation = 0.0f;
  float quadraticAttenuation = 0.0f;
};

// The GL state of one preview control: its view, its model display list, light and model parts.
class glContext : public lumo::opengl::OpenGLHelper {
 public:
  glContext() = default;
  virtual ~glContext() = default;

  unsigned int modelList = 0;  // display list of the model; 0 = none built
  LightSource light0;
  // 0 whole model, 1 cutting part, 2 neck, 3 shank
  std::array<lumo::math::BoundsBox, 4> bounds;
  std::vector<PartRecord> parts;  // in drawing order

  EIGEN_MAKE_ALIGNED_OPERATOR_NEW
};

// The records of all live preview controls of the process. Each record is allocated on its own,
// so a slot names the same record for the control's whole life; freed slots are reused.
class GlContextTable {
 public:
  // Adds a default record and returns its slot.
  int Add();
  // Removes the record of a slot; other slots are untouched. An unknown slot is ignored.
  void Remove(int slot);
  glContext& At(int slot);
  const glContext& At(int slot) const;
  // Number of live records.
  int Count() const;

 private:
  std::vector<std::unique_ptr<glContext>> slots_;
};

// Process-wide: touched only on the user-interface thread.
extern GlContextTable glContextTable;

// Appends one part of the model: the mesh's corners and normals as packed floats in a new
// PartRecord of the given material kind, and widens box 0 of the record's bounds by every corner.
void AddModelPart(glContext& record, const lumo::util::STLObject& mesh, int materialKind);

}  // namespace norqs
