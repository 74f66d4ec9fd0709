// Times the geometry that the tool preview runs per tool: the rounded plate outline discretised,
// oriented and triangulated, and the rotation of a mesh of 10,000 facets.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "lumo/geometry/Numeric.h"
#include "lumo/geometry/PlanarMath.h"
#include "lumo/geometry/Poly.h"
#include "lumo/geometry/PolyArray.h"
#include "lumo/geometry/STLObject.h"
#include "lumo/geometry/Triangulate.h"

namespace {

using namespace lumo::math;

// The plate of a tool: a triangle with sides of 20 mm at 90 degrees, corners rounded by 2 mm.
Poly RoundedPlate() {
  const Point p0(0, 0);
  const Point p2 = RotatePoint(p0, Point(0, 20), 0.0);
  const Point p1 = RotatePoint(p0, p2, -kHalfPi);
  Poly plate;
  plate.AddPoint(p0);
  plate.AddPoint(p1);
  plate.AddPoint(p2);
  plate.AddPoint(p0);
  plate.RoundCorner(p0, 2);
  plate.RoundCorner(p1, 2);
  plate.RoundCorner(p2, 2);
  return plate;
}

// The argument is the chord tolerance in micrometres (0 stands for 0.1 um): the tool model uses
// 10 um; finer ones show how the cost grows with the number of ring points.
void PlateOutlineToTriangles(benchmark::State& state) {
  const double tolerance = state.range(0) == 0 ? 1e-4 : static_cast<double>(state.range(0)) * 1e-3;
  const Poly plate = RoundedPlate();
  std::vector<Triangle> triangles;
  for (auto _ : state) {
    Poly outline = plate;
    outline.Discretize(tolerance);
    outline.MakeCounterClockwise();
    outline.Discretize(tolerance);
    outline.discretized = true;
    outline.tolerance = tolerance;
    benchmark::DoNotOptimize(Triangulate(outline, PolyArray(), triangles));
  }
  state.counters["triangles"] = static_cast<double>(triangles.size());
}
BENCHMARK(PlateOutlineToTriangles)->Arg(10)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void PlateTriangulationOnly(benchmark::State& state) {
  Poly outline = RoundedPlate();
  outline.Discretize(0.01);
  outline.MakeCounterClockwise();
  std::vector<Triangle> triangles;
  for (auto _ : state) benchmark::DoNotOptimize(Triangulate(outline, PolyArray(), triangles));
  state.counters["ring points"] = static_cast<double>(outline.size());
}
BENCHMARK(PlateTriangulationOnly)->Unit(benchmark::kMicrosecond);

lumo::util::STLObject MeshOf(int facetCount) {
  lumo::util::STLObject mesh;
  mesh.facets.reserve(static_cast<size_t>(facetCount));
  for (int i = 0; i < facetCount; ++i) {
    const double a = i * 0.001, b = a + 0.001;
    mesh.PushFacet(lumo::util::STLFacet(Point3(0, 0, i * 0.01),
                                        Point3(5 * std::cos(a), 5 * std::sin(a), i * 0.01),
                                        Point3(5 * std::cos(b), 5 * std::sin(b), i * 0.01)));
  }
  return mesh;
}

void RotateMesh(benchmark::State& state) {
  const lumo::util::STLObject source = MeshOf(static_cast<int>(state.range(0)));
  lumo::util::STLObject mesh = source;
  for (auto _ : state) {
    mesh.Rotate(Point3(), Size3(kHalfPi, 0, 0));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RotateMesh)->Arg(10000)->Arg(40000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
