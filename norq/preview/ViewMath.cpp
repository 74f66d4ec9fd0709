/*
 * Computes the matrices and sizes the preview's view is built from: fixed standard view matrices,
 * a rotation about a chosen centre, the model's size, the masked parts' box seen through the
 * rotation, and the zoom and centre that fit that box. Every function takes the record values it
 * needs as arguments, returns its result and leaves GL state untouched.
 */
#include "norq/preview/ViewMath.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>

namespace norqs {
namespace {

// Takes entries row by row, as they read in the source, whatever Eigen's storage order.
Eigen::Matrix4d RowsToMatrix(const std::array<double, 16>& rows) {
  Eigen::Matrix4d m;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      m(row, column) = rows[row * 4 + column];
    }
  }
  return m;
}

Eigen::Matrix4d Translation(double x, double y, double z) {
  Eigen::Matrix4d m = Eigen::Matrix4d::Identity();
  m(0, 3) = x;
  m(1, 3) = y;
  m(2, 3) = z;
  return m;
}

// Multiplies by π/180 to get radians and fills only the upper-left 3×3 block.
Eigen::Matrix4d Rotation(double degrees, const Eigen::Vector3d& axis) {
  constexpr double kRadiansPerDegree = 0.017453292519943295;
  Eigen::Matrix4d m = Eigen::Matrix4d::Identity();
  m.topLeftCorner<3, 3>() = Eigen::AngleAxisd(degrees * kRadiansPerDegree, axis).toRotationMatrix();
  return m;
}

}  // namespace

// The array is indexed by the enum's numeric value, so its order must follow the enum's.
const Eigen::Matrix4d& StandardViewMatrix(StandardView view) {
  static const std::array<Eigen::Matrix4d, 5> matrices = {
      RowsToMatrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}),
      RowsToMatrix({1, 0, 0, 1, 0, 0, 1, -46.213203, 0, -1, 0, 46.213203, 0, 0, 0, 1}),
      RowsToMatrix({0, 1, 0, -21.213203, 0, 0, 1, -46.213203, 1, 0, 0, 67.426407, 0, 0, 0, 1}),
      RowsToMatrix({0.866025, 0.5, 0, -2.842031, -0.25, 0.433013, 0.866025, -45.32511, 0.433013, -0.75, 0.5,
                    32.292187, 0, 0, 0, 1}),
      RowsToMatrix({0.415679, 0.620867, 0.664632, -27.765726, 0.541486, -0.756073, 0.367625, -26.635107,
                    0.730757, 0.207074, -0.650473, 75.434937, 0, 0, 0, 1}),
  };
  return matrices[static_cast<std::size_t>(view)];
}

// Reading right to left, it moves the centre to the origin, turns about Y, then X, then Z, and
// moves back, so the centre point stays fixed.
Eigen::Matrix4d ViewAngleMatrix(double rx, double ry, double rz, const lumo::math::Point3& centre) {
  return Translation(centre.x(), centre.y(), centre.z()) * Rotation(rz, Eigen::Vector3d::UnitZ()) *
         Rotation(rx, Eigen::Vector3d::UnitX()) * Rotation(ry, Eigen::Vector3d::UnitY()) *
         Translation(-centre.x(), -centre.y(), -centre.z());
}

// Gives the box's largest side, or 100 for an invalid box; for example, a box 10 by 6 by 80 gives
// 80.
double ModelSize(const lumo::math::BoundsBox& whole) {
  if (!whole.IsValid()) {
    return 100.0;
  }
  const Eigen::Vector3d extent = whole.max - whole.min;
  return extent.maxCoeff();
}

BoundsBox ProjectPartBounds(const std::array<lumo::math::BoundsBox, 4>& bounds, unsigned long partMask,
                            const Eigen::Matrix4d& rotation) {
  const lumo::math::BoundsBox& whole = bounds[0];
  // An invalid whole box is returned unprojected.
  if (!whole.IsValid()) {
    return BoundsBox(whole.min.x(), whole.min.y(), whole.min.z(), whole.max.x(), whole.max.y(),
                     whole.max.z());
  }
  lumo::math::BoundsBox selected;
  for (int part = 1; part <= 3; ++part) {
    // Bit 0 selects part 1, bit 1 part 2 and bit 2 part 3; for example, mask 1 fits the cutting
    // part alone and 255 fits all three.
    if (partMask & (1ul << (part - 1))) {
      selected.Extend(bounds[part].min);
      selected.Extend(bounds[part].max);
    }
  }
  lumo::math::BoundsBox projected;
  // Bits 0, 1 and 2 of corner pick max over min in x, y and z, giving all eight corners; the box
  // around their images is the projection.
  for (int corner = 0; corner < 8; ++corner) {
    const Eigen::Vector4d p((corner & 1) ? selected.max.x() : selected.min.x(),
                            (corner & 2) ? selected.max.y() : selected.min.y(),
                            (corner & 4) ? selected.max.z() : selected.min.z(), 1.0);
    const Eigen::Vector4d q = rotation * p;
    projected.Extend(q.x(), q.y(), q.z());
  }
  return BoundsBox(projected.min.x(), projected.min.y(), projected.min.z(), projected.max.x(),
                   projected.max.y(), projected.max.z());
}

// Centres on the box's middle and zooms so the tighter axis fills 92% of the window; for example,
// a box 100 by 50 in an 800 by 600 window gives 0.92 × min(8, 12) = 7.36.
FitTarget ComputeFit(const BoundsBox& projected, int width, int height, double currentZoom) {
  lumo::math::BoundsBox box;
  box.Extend(projected.minX, projected.minY, projected.minZ);
  box.Extend(projected.maxX, projected.maxY, projected.maxZ);
  FitTarget target;
  target.centre = lumo::math::Point3((box.min.x() + box.max.x()) / 2.0, (box.min.y() + box.max.y()) / 2.0,
                                     (box.min.z() + box.max.z()) / 2.0);
  const double zoom =
      0.92 * std::min(width / (box.max.x() - box.min.x()), height / (box.max.y() - box.min.y()));
  // A box with no width and no height gives an infinite zoom; that, a NaN or a non-positive value
  // keeps the current zoom.
  target.zoom = std::isfinite(zoom) && zoom > 0.0 ? zoom : currentZoom;
  return target;
}

}  // namespace norqs
