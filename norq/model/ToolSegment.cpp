#include "norq/model/ToolSegment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "lumo/geometry/ArcStepAngle.h"
#include "lumo/geometry/Numeric.h"
#include "lumo/geometry/STLObject.h"

namespace lumo::cnc {
namespace {

using lumo::math::Point3;
using lumo::util::STLFacet;

constexpr double kDiameterTolerance = 1e-6;

// Sectors of a band of the larger radius `radius`; 0 when the count is not defined (a zero or
// negative tolerance, a radius of 0, or a count beyond a 32-bit int).
int SectorCount(double radius, double tolerance) {
  const double count = lumo::math::kTwoPi / lumo::math::ArcStepAngle(radius, tolerance);
  if (!std::isfinite(count) || count < 1 || count > std::numeric_limits<std::int32_t>::max()) return 0;
  return std::min(static_cast<int>(count), kMaxSectorCount);
}

// The sector count of each band, from its larger radius.
std::vector<int> BandSectors(const ToolSegmentStack& stack, double tolerance) {
  std::vector<int> sectors;
  sectors.reserve(stack.size());
  for (const ToolSegment& band : stack)
    sectors.push_back(SectorCount(std::max(band.upperDiameter, band.lowerDiameter) / 2, tolerance));
  return sectors;
}

// Two facets a sector of every band, and a fan over the first band and under the last.
std::size_t FacetCount(const std::vector<int>& sectors) {
  if (sectors.empty()) return 0;
  std::size_t count = 0;
  for (int n : sectors) count += 2 * static_cast<std::size_t>(n);
  return count + sectors.front() + sectors.back();
}

// cos and sin of the n + 1 angles s, 2s, ... of a band, each the sum of the one before and s.
struct SectorAngles {
  std::vector<double> cosines, sines;

  void Fill(int n) {
    const double step = lumo::math::kTwoPi / n;
    cosines.resize(n + 1);
    sines.resize(n + 1);
    double a = step;
    for (int k = 0; k <= n; ++k) {
      cosines[k] = std::cos(a);
      sines[k] = std::sin(a);
      a += step;
    }
  }
  Point3 At(int k, double radius, double z) const {
    return Point3(radius * cosines[k], radius * sines[k], z);
  }
};

}  // namespace

void InsertStepSegments(ToolSegmentStack& stack) {
  for (std::size_t i = 0; i + 1 < stack.size(); ++i) {
    const double lower = stack[i].lowerDiameter;
    const double nextUpper = stack[i + 1].upperDiameter;
    if (std::fabs(lower - nextUpper) >= kDiameterTolerance) {
      stack.insert(stack.begin() + static_cast<std::ptrdiff_t>(i) + 1, ToolSegment{lower, nextUpper, 0});
      ++i;  // the inserted ring meets both of its neighbours
    }
  }
}

std::size_t RevolvedFacetCount(const ToolSegmentStack& stack, double tolerance) {
  return FacetCount(BandSectors(stack, tolerance));
}

void RevolveSegments(lumo::util::STLObject& out, const ToolSegmentStack& stack, double topZ,
                     double tolerance) {
  if (stack.empty()) return;
  const std::vector<int> sectors = BandSectors(stack, tolerance);
  out.facets.reserve(out.facets.size() + FacetCount(sectors));

  SectorAngles angles;
  double z = topZ;
  for (std::size_t i = 0; i < stack.size(); ++i) {
    const double ru = stack[i].upperDiameter / 2;
    const double rl = stack[i].lowerDiameter / 2;
    const double zb = z - stack[i].height;
    const int n = sectors[i];
    if (n > 0) {
      angles.Fill(n);
      if (i == 0) {
        for (int k = 0; k < n; ++k)
          out.PushFacet(STLFacet(Point3(0, 0, z), angles.At(k, ru, z), angles.At(k + 1, ru, z)));
      }
      for (int k = 0; k < n; ++k) {
        out.PushFacet(STLFacet(angles.At(k, ru, z), angles.At(k, rl, zb), angles.At(k + 1, ru, z)));
        out.PushFacet(STLFacet(angles.At(k, rl, zb), angles.At(k + 1, rl, zb), angles.At(k + 1, ru, z)));
      }
      if (i + 1 == stack.size()) {
        for (int k = 0; k < n; ++k)
          out.PushFacet(STLFacet(Point3(0, 0, zb), angles.At(k + 1, rl, zb), angles.At(k, rl, zb)));
      }
    }
    z = zb;  // a band without facets still takes up its height
  }
}

}  // namespace lumo::cnc
