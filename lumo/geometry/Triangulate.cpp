#include "lumo/geometry/Triangulate.h"

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

namespace lumo::math {

namespace {

// Owns one reentrant GEOS context for the length of a call; its messages are not wanted, a failure
// shows as a null result.
class GeosContext {
 public:
  GeosContext() : handle_(GEOS_init_r()) {
    if (handle_ == nullptr) return;
    GEOSContext_setNoticeMessageHandler_r(handle_, &Ignore, nullptr);
    GEOSContext_setErrorMessageHandler_r(handle_, &Ignore, nullptr);
  }
  ~GeosContext() {
    if (handle_ != nullptr) GEOS_finish_r(handle_);
  }
  GeosContext(const GeosContext&) = delete;
  GeosContext& operator=(const GeosContext&) = delete;

  GEOSContextHandle_t get() const { return handle_; }

 private:
  static void Ignore(const char*, void*) {}
  GEOSContextHandle_t handle_;
};

struct GeometryDeleter {
  GEOSContextHandle_t context;
  void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(context, geometry); }
};
using GeometryPtr = std::unique_ptr<GEOSGeometry, GeometryDeleter>;

// The closed linear ring of a Poly's points without its last vertex, closed again on its first point
// as GEOS wants it. Null for fewer than three points, and for a coordinate that is not finite, on
// which GEOS does not fail but crashes.
GeometryPtr MakeRing(GEOSContextHandle_t context, const Poly& poly) {
  if (poly.size() < 4) return GeometryPtr(nullptr, GeometryDeleter{context});
  std::vector<double> xy;
  xy.reserve(2 * poly.size());
  for (auto it = poly.begin(); it != std::prev(poly.end()); ++it) {
    if (!std::isfinite(it->point.x) || !std::isfinite(it->point.y))
      return GeometryPtr(nullptr, GeometryDeleter{context});
    xy.push_back(it->point.x);
    xy.push_back(it->point.y);
  }
  xy.push_back(xy[0]);
  xy.push_back(xy[1]);
  GEOSCoordSequence* sequence =
      GEOSCoordSeq_copyFromBuffer_r(context, xy.data(), xy.size() / 2, /*hasZ=*/0, /*hasM=*/0);
  if (sequence == nullptr) return GeometryPtr(nullptr, GeometryDeleter{context});
  // The ring takes the sequence over, also when it fails.
  return GeometryPtr(GEOSGeom_createLinearRing_r(context, sequence), GeometryDeleter{context});
}

// Whether the ring's points without its last vertex enclose an area: false for fewer than three
// points and for points that all lie on one line (repeated points included). Such a hole cuts
// nothing out of the face, so it is skipped rather than failing the whole face. Collinear points
// give an area of rounding size only, so the test is relative to the ring's extent; a ring with
// a coordinate that is not a number counts as enclosing one and so fails the face.
bool EnclosesArea(const Poly& ring) {
  if (ring.size() < 4) return false;
  const Point& first = ring.front().point;
  double twiceArea = 0;
  double extent = 0;
  for (auto it = std::next(ring.begin()); std::next(it) != std::prev(ring.end()); ++it) {
    const Point a(it->point.x - first.x, it->point.y - first.y);
    const Point& next = std::next(it)->point;
    const Point b(next.x - first.x, next.y - first.y);
    twiceArea += a.x * b.y - a.y * b.x;
    extent = std::max({extent, std::abs(a.x), std::abs(a.y), std::abs(b.x), std::abs(b.y)});
  }
  return !(std::abs(twiceArea) <= 1e-12 * extent * extent);
}

// The face as a GEOS polygon, or null.
GeometryPtr MakeFace(GEOSContextHandle_t context, const Poly& outer, const PolyArray& holes) {
  GeometryPtr shell = MakeRing(context, outer);
  if (!shell) return GeometryPtr(nullptr, GeometryDeleter{context});
  std::vector<GeometryPtr> holeRings;
  for (const Poly& hole : holes) {
    if (!EnclosesArea(hole)) continue;
    holeRings.push_back(MakeRing(context, hole));
    if (!holeRings.back()) return GeometryPtr(nullptr, GeometryDeleter{context});
  }
  std::vector<GEOSGeometry*> rawHoles;
  for (GeometryPtr& ring : holeRings) rawHoles.push_back(ring.release());
  // The polygon takes the shell and the holes over, also when it fails.
  return GeometryPtr(GEOSGeom_createPolygon_r(context, shell.release(), rawHoles.data(),
                                              static_cast<unsigned>(rawHoles.size())),
                     GeometryDeleter{context});
}

// Appends one triangle of the result, its corners put counter-clockwise; false when GEOS fails.
bool AppendTriangle(GEOSContextHandle_t context, const GEOSGeometry* polygon, std::vector<Triangle>& out) {
  const GEOSGeometry* ring = GEOSGetExteriorRing_r(context, polygon);
  if (ring == nullptr) return false;
  const GEOSCoordSequence* sequence = GEOSGeom_getCoordSeq_r(context, ring);
  unsigned size = 0;
  if (sequence == nullptr || GEOSCoordSeq_getSize_r(context, sequence, &size) == 0 || size < 3) return false;
  Point corners[3];
  for (unsigned i = 0; i < 3; ++i) {
    if (GEOSCoordSeq_getXY_r(context, sequence, i, &corners[i].x, &corners[i].y) == 0) return false;
  }
  const double turn = (corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) -
                      (corners[1].y - corners[0].y) * (corners[2].x - corners[0].x);
  if (turn < 0.0) {
    out.emplace_back(corners[0], corners[2], corners[1]);
  } else {
    out.emplace_back(corners[0], corners[1], corners[2]);
  }
  return true;
}

}  // namespace

int Triangulate(const Poly& outer, const PolyArray& holes, std::vector<Triangle>& triangles) {
  triangles.clear();
  if (outer.empty()) return 0;
  const GeosContext context;
  if (context.get() == nullptr) return 0;
  const GeometryPtr face = MakeFace(context.get(), outer, holes);
  if (!face) return 0;
  const GeometryPtr result(GEOSConstrainedDelaunayTriangulation_r(context.get(), face.get()),
                           GeometryDeleter{context.get()});
  if (!result) return 0;
  const int count = GEOSGetNumGeometries_r(context.get(), result.get());
  if (count < 0) return 0;
  triangles.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const GEOSGeometry* triangle = GEOSGetGeometryN_r(context.get(), result.get(), i);
    if (triangle == nullptr || !AppendTriangle(context.get(), triangle, triangles)) {
      triangles.clear();
      return 0;
    }
  }
  return static_cast<int>(triangles.size());
}

}  // namespace lumo::math
