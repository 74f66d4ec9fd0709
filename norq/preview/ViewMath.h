#pragma once

#include "lumo/geometry/BoundsBox.h"
#include "lumo/geometry/Point3.h"
#include "norq/preview/BoundsBox.h"

#include <Eigen/Core>

#include <array>

namespace norqs {

enum class StandardView { Top, Front, RightSide, Isometric, Isometric2 };

// The view rotation that a standard view turns to (row by row as the views are defined).
const Eigen::Matrix4d& StandardViewMatrix(StandardView view);

// Tr(centre) x Rz(rz) x Rx(rx) x Ry(ry) x Tr(-centre); angles in degrees, right-handed.
Eigen::Matrix4d ViewAngleMatrix(double rx, double ry, double rz, const lumo::math::Point3& centre);

// The largest extent of the whole model's box when it is valid, otherwise 100 mm.
double ModelSize(const lumo::math::BoundsBox& whole);

// The box, in view coordinates, of the eight corners of the union of the part boxes that the mask
// selects (bit 1 cutting part, bit 2 neck, bit 4 shank). Without a model, box 0 unchanged.
BoundsBox ProjectPartBounds(const std::array<lumo::math::BoundsBox, 4>& bounds, unsigned long partMask,
                            const Eigen::Matrix4d& rotation);

// Centre and zoom (pixels per mm) that frame a projected box in a viewport of width x height
// pixels with an 8 percent margin in the limiting direction.
struct FitTarget {
  lumo::math::Point3 centre;
  double zoom = 1.0;
};

// A box that gives no finite positive zoom (a single point, or a viewport without area) keeps
// the current zoom and is only centred.
FitTarget ComputeFit(const BoundsBox& projected, int width, int height, double currentZoom);

}  // namespace norqs
