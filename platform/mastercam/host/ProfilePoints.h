#pragma once
// The arithmetic of the host program's profile drawing, apart from its window: the points that
// an entity draws, and the conversion of a canvas position to a pixel. A point or position that
// is not finite is never drawn (a tool file may carry NaN or inf dimensions).

#include <optional>
#include <vector>

#include "platform/mastercam/Geometry.h"

namespace platform::mastercam {

// The points of a line or an arc entity in document millimetres, an arc cut into 32 chords;
// every point that is not finite is left out.
std::vector<McPoint2d> EntityPoints(const McEntity& entity);

// A canvas position (pixels) as an int; nothing when it is not finite or lies beyond what a
// window's coordinates can hold.
std::optional<int> PixelOf(double position);

}  // namespace platform::mastercam
