// How fast the tool detail dialog opens on the sample catalogue: for tools with cutting
// conditions, the time from the open request (what a double click on a row runs: copy the row,
// construct the dialog, DoModal) to the dialog's first paint, and to the condition list filled
// by the loader thread. Needs a display and the catalogue server (CINDRAL_DB_SETTINGS).
//
//   xvfb-run -a -s "-screen 0 1600x1200x24 +extension GLX" build/bin/browser_detail_benchmark

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/listctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "browser/gui/DlgDetail.h"
#include "browser/model/ToolRows.h"
#include "dbaccess/CindralDBAccess.h"

namespace {

using Clock = std::chrono::steady_clock;

class BenchmarkApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

struct Timing {
  double firstPaint = 0;  // ms
  double filled = 0;      // ms
};

double Milliseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// One opening of the dialog on `row`, which has `lines` conditions.
Timing OpenOnce(const browser::ToolListItem& row, int lines) {
  Timing timing;
  const Clock::time_point start = Clock::now();
  const browser::ToolListItem copy = row;
  browser::DlgDetail dialog;
  dialog.toolItem = copy;
  bool painted = false;
  dialog.Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
    if (!painted) timing.firstPaint = Milliseconds(start, Clock::now());
    painted = true;
    event.Skip();
  });
  dialog.Bind(wxEVT_IDLE, [&](wxIdleEvent& event) {
    event.Skip();
    auto* list = dynamic_cast<wxListCtrl*>(dialog.FindWindow(browser::DlgDetail::kConditionList));
    if (list == nullptr || timing.filled > 0 || !painted) return;
    if (list->GetItemCount() == lines && list->GetItemText(0) != wxString::FromUTF8("読み込み中です…")) {
      timing.filled = Milliseconds(start, Clock::now());
      dialog.EndDialog(wxID_CANCEL);
    } else {
      event.RequestMore();
    }
  });
  dialog.DoModal();
  return timing;
}

void Report(const char* what, std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::printf("%-34s median %7.1f ms   min %7.1f ms   max %7.1f ms\n", what, values[values.size() / 2],
              values.front(), values.back());
}

}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new BenchmarkApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "the benchmark needs a display (run it under xvfb-run -a)\n");
    return 2;
  }
  int result = 0;
  {
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    CindralLib::CCindralDBAccess db;
    CindralLib::ToolList tools;
    CindralLib::MakerMap makers;
    if (db.Connect() != 0 ||
        db.SearchTools("", "where TOOL_ATTRIBUTE.ID like 'AS-%' order by TOOL_ATTRIBUTE.ID", tools) != 0 ||
        db.GetMakerList(makers) != 0) {
      std::fprintf(stderr, "the benchmark needs the catalogue server (CINDRAL_DB_SETTINGS)\n");
      result = 2;
    } else {
      std::vector<double> paints;
      std::vector<double> fills;
      int opened = 0;
      for (const CindralLib::ToolData& tool : tools) {
        CindralLib::CuttingConditionMap conditions;
        db.GetToolAdaptation(tool.ID, conditions);
        int lines = 0;
        for (const auto& [code, list] : conditions) lines += static_cast<int>(list.size());
        if (lines == 0) continue;
        const browser::ToolListItem row = browser::MakeToolListItem(tool, "", makers, std::time(nullptr));
        const Timing timing = OpenOnce(row, lines);
        paints.push_back(timing.firstPaint);
        fills.push_back(timing.filled);
        if (++opened == 25) break;
      }
      std::printf("detail dialog, %d tools with cutting conditions (sample catalogue)\n", opened);
      Report("open request to first paint", paints);
      Report("open request to filled list", fills);
    }
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
