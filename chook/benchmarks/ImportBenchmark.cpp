// Time to read and import a tool file of 1,000 mixed tools into the stand-in
// host, with a drawn profile for every custom one. Goal: well under a second.

#include <benchmark/benchmark.h>

#include <functional>

#include "chook/ToolFileReader.h"
#include "chook/ToolImporter.h"
#include "chook/tests/ToolExamples.h"
#include "chook/tests/ToolFileFixture.h"
#include "platform/mastercam/Document.h"
#include "platform/mastercam/MessageBox.h"

namespace {

using namespace chook;
using platform::mastercam::CurrentDocument;

// One tool of each family and shape the import handles, custom and standard.
std::vector<ToolFileRecord> Mix() {
  // Tool i receives change i modulo 8, so each of the eight variants makes up 125 of the 1,000
  // tools.
  const std::function<void(ToolFileRecord&)> changes[] = {
      [](ToolFileRecord& r) {
        // A zero neck length with the neck as wide as the cutter is the one change here that
        // clears the neck of the necked example.
        r.NECK_LENGTH = 0;
        r.NECK_DIA = r.DIA;
      },                       // standard flat
      [](ToolFileRecord&) {},  // necked flat
      [](ToolFileRecord& r) { r.TYPE = 200; },
      [](ToolFileRecord& r) {
        r.TYPE = 300;
        r.CRAD = 1;
        r.NECK_DIA = 6;
        r.NECK_RAD = 1;
        r.SHANK_DIA = 8;
      },
      [](ToolFileRecord& r) {
        r.TYPE = 300;
        r.CRAD = 0.5;
        r.NECK_ANGLE = 30;
        r.SHANK_DIA = 12;
      },
      [](ToolFileRecord& r) {
        r.TYPE = 403;
        r.CRAD = 0.5;
        r.TAPER_ANGLE = 3;
        r.NECK_DIA = 8;
      },
      [](ToolFileRecord& r) {
        r.TYPE = 402;
        r.CRAD = 5;
        r.TAPER_ANGLE = 2;
        r.NECK_TAPERANGLE = 2;
      },
      [](ToolFileRecord& r) { r.TYPE = 204; },
  };
  std::vector<ToolFileRecord> tools;
  for (int i = 0; i < 1000; ++i) {
    ToolFileRecord r = examples::NeckedFlatEndmill();
    // The index keeps every tool name distinct.
    r.NAME = "超硬エンドミル " + std::to_string(i);
    changes[i % std::size(changes)](r);
    tools.push_back(r);
  }
  return tools;
}

const fixture::TempFile& ToolFile() {
  // The file is built once, on first use, and shared by both benchmarks, so writing it is never
  // timed.
  static const fixture::TempFile file([] {
    std::vector<fixture::ToolLines> lines;
    for (const ToolFileRecord& tool : Mix()) lines.push_back(fixture::LinesOf(tool));
    return fixture::FileBytes(lines);
  }());
  return file;
}

void ReadOneThousandTools(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<ToolFileRecord> records;
    ReadToolFile(ToolFile().Path(), records);
    benchmark::DoNotOptimize(records.data());
  }
}
BENCHMARK(ReadOneThousandTools)->Unit(benchmark::kMillisecond);

void ImportOneThousandTools(benchmark::State& state) {
  std::size_t tools = 0;
  std::size_t entities = 0;
  for (auto _ : state) {
    // Resetting the document and installing the scripted responder stay outside the timing, so the
    // message boxes the import shows are answered without counting their setup.
    state.PauseTiming();
    platform::mastercam::ResetDocument();
    platform::mastercam::ScriptedResponder script;
    platform::mastercam::ScopedMessageResponder installed(script);
    state.ResumeTiming();
    // A fresh importer each time keeps custom names and the taper radius count from piling up
    // across iterations.
    ToolImporter().ImportToolFile(ToolFile().Path());
    tools = CurrentDocument().toolList.size();
    entities = CurrentDocument().entities.size();
  }
  // The counters report the document as the last iteration left it.
  state.counters["tools"] = static_cast<double>(tools);
  state.counters["entities"] = static_cast<double>(entities);
}
BENCHMARK(ImportOneThousandTools)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
