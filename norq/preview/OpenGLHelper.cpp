/*
 * Starts every view with an empty viewport and no rotation.
 */
#include "norq/preview/OpenGLHelper.h"

namespace lumo::opengl {

OpenGLHelper::OpenGLHelper() : viewportSize(0, 0), rotation(Eigen::Matrix4d::Identity()) {}

}  // namespace lumo::opengl
