#pragma once
// The arithmetic of the host program's profile drawing, apart from its window: the points that
// an entity draws, the conversion of a canvas position to a pixel, and the scale and widths of
// the levels' drawings side by side. A point or position that is not finite is never drawn (a
// tool file may carry NaN or inf dimensions).

#include <limits>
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

// The extent (mm) of the points of one level's drawing; empty while it has none.
struct ProfileBounds {
  double minX = std::numeric_limits<double>::infinity();
  double maxX = -std::numeric_limits<double>::infinity();
  double minY = std::numeric_limits<double>::infinity();
  double maxY = -std::numeric_limits<double>::infinity();

  void Add(const McPoint2d& point);
  bool IsEmpty() const { return maxX < minX; }
};

// Where the levels' drawings go on a canvas.
struct ProfileLayout {
  double scale = 0;         // pixels per millimetre, the same for every drawing
  int height = 0;           // pixels of the tallest drawing
  std::vector<int> widths;  // pixels of each drawing, in the order of the bounds given
};

// The largest scale at which the drawings of `levels`, side by side, fit `width` pixels together
// and `height` pixels each. A level without a finite point takes no room.
ProfileLayout LayOutProfiles(const std::vector<ProfileBounds>& levels, double width, double height);

}  // namespace platform::mastercam
