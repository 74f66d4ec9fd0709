// Time of SetTool, of one painted frame and of an animated standard view, for a typical ball end
// mill in a 200 x 600 pixel control (Mesa's llvmpipe under Xvfb on this machine).
#include "norq/model/Tool.h"
#include "norq/preview/VxToolPreviewCtrl.h"
#include "platform/testing/ExampleTools.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cstdio>

namespace {

// The example ball end mill with its neck rounded into the shank by an arc of 2 mm.
norqs::Tool BallEndMillWithNeckRadius() {
  norqs::Tool tool = platform::testing::BallEndMill<norqs::Tool>();
  tool.neckRadius = 2.0;
  return tool;
}

void Settle(int milliseconds) {
  wxStopWatch clock;
  while (clock.Time() < milliseconds) {
    wxTheApp->ProcessPendingEvents();
    wxYield();
    wxMilliSleep(2);
  }
}

void SetTool(benchmark::State& state, norqs::VxToolPreviewCtrl* preview) {
  const norqs::Tool tool = BallEndMillWithNeckRadius();
  for (auto _ : state) {
    preview->SetTool(tool);
  }
}

// One frame with the display list already compiled: what every animation step costs.
void PaintFrame(benchmark::State& state, norqs::VxToolPreviewCtrl* preview) {
  preview->SetTool(BallEndMillWithNeckRadius());
  preview->ViewFront(0);
  for (auto _ : state) {
    preview->UpdateView();
  }
}

// The first frame of a new tool, which compiles its display list.
void SetToolAndShow(benchmark::State& state, norqs::VxToolPreviewCtrl* preview) {
  const norqs::Tool tool = BallEndMillWithNeckRadius();
  for (auto _ : state) {
    preview->SetTool(tool);
    preview->ViewFront(0);
  }
}

// What the browser does when the user selects another row: SetTool and the first frame of the
// front view, alternating between a ball end mill and a radius end mill.
void ShowAnotherTool(benchmark::State& state, norqs::VxToolPreviewCtrl* preview) {
  norqs::Tool radiusEndMill;
  radiusEndMill.shapeCode = 103;
  radiusEndMill.diameter = 10.0;
  radiusEndMill.cornerRadius = 1.0;
  radiusEndMill.fluteLength = 22.0;
  radiusEndMill.shankDiameter = 10.0;
  radiusEndMill.length = 75.0;
  const norqs::Tool tools[] = {BallEndMillWithNeckRadius(), radiusEndMill};
  int next = 0;
  for (auto _ : state) {
    preview->SetTool(tools[next]);
    preview->ViewFront(0);
    next = 1 - next;
  }
}

// ViewFront(TRUE) with the front view shown: one fit and thirty blended steps, 31 paints.
void AnimatedFrontView(benchmark::State& state, norqs::VxToolPreviewCtrl* preview) {
  preview->SetTool(BallEndMillWithNeckRadius());
  preview->ViewFront(0);
  for (auto _ : state) {
    preview->ViewFront(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "the preview benchmark needs a display (run it under xvfb-run -a)\n");
    return 2;
  }
  {
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "preview benchmark", wxDefaultPosition, wxSize(300, 700));
    auto* panel = new wxPanel(frame);
    auto* preview = new norqs::VxToolPreviewCtrl(panel, wxID_ANY, wxPoint(0, 0), wxSize(200, 600));
    frame->Show();
    Settle(300);

    benchmark::RegisterBenchmark("SetTool", SetTool, preview)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PaintFrame", PaintFrame, preview)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SetToolAndFirstFrame", SetToolAndShow, preview)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ShowAnotherTool", ShowAnotherTool, preview)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("ViewFrontAnimated31Paints", AnimatedFrontView, preview)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    frame->Destroy();
    Settle(50);
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
