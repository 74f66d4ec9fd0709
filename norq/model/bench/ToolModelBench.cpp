// Time to build the three part meshes of one tool of each family the browser sends, and their
// facet counts, for a tool of diameter 10 and for one of diameter 0.5 on a shank of 6.
#include <benchmark/benchmark.h>

#include "lumo/geometry/STLObject.h"
#include "norq/model/CncTool.h"

namespace {

lumo::cnc::Tool MakeTool(int shapeCode, double diameter) {
  lumo::cnc::Tool tool;
  tool.Init();
  tool.shapeCode = shapeCode;
  tool.diameter = diameter;
  tool.fluteLength = tool.Shape() == norqs::ShapeCode::Lollipop ? diameter * 0.75 : diameter * 2;
  tool.cornerRadius = diameter * 0.1;
  if (diameter < 1) {
    // A miniature long-neck tool whose neck widens at 15 degrees to the axis into a shank of 6.
    tool.neckDiameter = diameter * 0.95;
    tool.shoulderLength = diameter * 8;
    tool.neckAngle = 15;
    tool.shankDiameter = 6;
    tool.length = 50;
  } else {
    tool.neckDiameter = diameter * 0.9;
    tool.shoulderLength = diameter * 3;
    tool.shankDiameter = diameter;
    tool.length = 75;
  }
  return tool;
}

void MeasureThreeParts(benchmark::State& state, const lumo::cnc::Tool& tool) {
  lumo::util::STLObject mesh;
  std::size_t facets[3] = {};
  for (auto _ : state) {
    for (int part = 1; part <= 3; ++part) {
      tool.CreateSolid(mesh, part);
      facets[part - 1] = mesh.facets.size();
      benchmark::DoNotOptimize(mesh.facets.data());
    }
  }
  state.counters["cutting"] = static_cast<double>(facets[0]);
  state.counters["neck"] = static_cast<double>(facets[1]);
  state.counters["shank"] = static_cast<double>(facets[2]);
  state.counters["facets"] = static_cast<double>(facets[0] + facets[1] + facets[2]);
}

// Arguments: shape code, diameter in tenths of a millimetre.
void BuildThreeParts(benchmark::State& state) {
  MeasureThreeParts(state, MakeTool(static_cast<int>(state.range(0)), state.range(1) / 10.0));
}
BENCHMARK(BuildThreeParts)
    ->ArgNames({"shape", "D_x10"})
    ->ArgsProduct({{101, 102, 103, 108, 0}, {100, 5}})
    ->Unit(benchmark::kMicrosecond);

// The heavy case: the miniature tool's neck rounded into its shank by a fillet of 2 mm, which the
// tolerance of a 0.5 mm cutter cuts into many bands.
void BuildThreePartsWithNeckFillet(benchmark::State& state) {
  lumo::cnc::Tool tool = MakeTool(static_cast<int>(state.range(0)), 0.5);
  tool.neckAngle = 0;
  tool.neckRadius = 2;
  MeasureThreeParts(state, tool);
}
BENCHMARK(BuildThreePartsWithNeckFillet)->ArgName("shape")->Arg(101)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
