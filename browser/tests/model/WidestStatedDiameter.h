#pragma once
// The widest diameter that the catalogue states for a tool, against which its drawn width is
// measured.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace browser::testing {

// The cutting, shank and neck diameters, and for a tapered tool the diameter at the top of its
// flutes; `Record` is any record with the catalogue's field names (ToolData, the plug-in's record).
template <typename Record>
double WidestStatedDiameter(const Record& t) {
  const double fluteTop = t.DIA + 2 * t.FLUTE_LENGTH * std::tan(t.TAPER_ANGLE * std::numbers::pi / 180);
  return std::max({t.DIA, t.SHANK_DIA, t.NECK_DIA, fluteTop});
}

// A drawn radius beyond this share of the widest stated diameter (half as wide again as the
// tool) is a shape nobody can recognise.
inline constexpr double kWidestRadiusPerDiameter = 0.75;

}  // namespace browser::testing
