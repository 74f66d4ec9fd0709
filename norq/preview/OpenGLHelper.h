#pragma once

#include "lumo/geometry/Point3.h"
#include "lumo/geometry/XY.h"

#include <Eigen/Core>

class wxGLContext;

namespace lumo::opengl {

// View state of one OpenGL view: its rendering context and what the view transform and the
// orthographic frustum are computed from.
class OpenGLHelper {
 public:
  OpenGLHelper();
  virtual ~OpenGLHelper() = default;

  // A handle, like the platform's context handle: the control that created the context deletes
  // it when its window goes; copies of this record never create or delete one.
  wxGLContext* renderingContext = nullptr;
  lumo::XY<int> viewportSize;  // pixels
  double zoom = 1.0;           // pixels per model unit (mm)
  lumo::math::Point3 viewCentre;
  Eigen::Matrix4d rotation;  // column-major; applied after the look-at transform

  EIGEN_MAKE_ALIGNED_OPERATOR_NEW
};

}  // namespace lumo::opengl
