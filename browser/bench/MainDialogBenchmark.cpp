// How fast the main dialog's result list fills, on the real dialog under a display:
//  - rows: for 1,000 and 20,000 fetched tools, AppendToolsToList (the rows built), RefreshList,
//    and the list's first paint after it; and what the heap grew by while building the rows
//    and while showing them (the list is virtual: showing them should add nothing);
//  - fetch (with the catalogue server, CINDRAL_DB_SETTINGS): the paged fetch behind the search
//    button for about 1,000 tools (the default maxData; one diameter, as the selector asks
//    for it) and for the first 2,000 tools of the whole catalogue: its time with the list
//    updates and the progress dialog against the same page statements alone (the goal: at
//    most 1.25 times), and the time of a first and of a last page added to the list alone.
//
//   xvfb-run -a -s "-screen 0 1600x1200x24 +extension GLX" build/bin/browser_main_dialog_benchmark
//
// A catalogue of 20,000 tools for the fetch:
//   catalogue/generate.py --tools 20000 > build/catalogue-20000.sql
//   CATALOGUE_DATA=build/catalogue-20000.sql BUILD_DIR=$PWD/build scripts/catalogue-server start

#include <malloc.h>
#include <wx/app.h>
#include <wx/evtloop.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "browser/gui/BrowserResources.h"
#include "browser/gui/CcindralVelkDlg.h"
#include "browser/gui/ToolListCtrl.h"
#include "browser/model/SearchFiles.h"
#include "dbaccess/CindralDBAccess.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Profile.h"

namespace {

using Clock = std::chrono::steady_clock;

class BenchmarkApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

double Milliseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The bytes the heap hands out at the moment.
long long HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long long>(info.uordblks + info.hblkhd);
}

void DispatchWaitingEvents() {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  for (int round = 0; round < 20; ++round) {
    while (loop->Pending()) loop->Dispatch();
    wxTheApp->ProcessIdle();
  }
}

// Tools as the catalogue gives them: texts of the sample's lengths, the seventeen work
// materials and three uses, and a few hundred distinct dates.
CindralLib::ToolList FetchedTools(int count) {
  const char* names[] = {"スクエアエンドミル", "ボールエンドミル", "ラジアスエンドミル", "ロングネックボール",
                         "テーパーエンドミル"};
  CindralLib::ToolList tools(count);
  for (int i = 0; i < count; ++i) {
    CindralLib::ToolData& t = tools[i];
    const std::string type = std::to_string(100 + (i % 4) * 100);
    t.ID = "AS-" + type + "-" + std::to_string(1000 + i);
    t.MANUFACTURER = 1 + i % 9;
    t.NAME = std::string(names[(i * 7) % 5]) + " φ" + std::to_string(1 + i % 20);
    t.SERIES = "AS Pro";
    t.MODEL = "AS1-" + std::to_string(1 + i % 20);
    t.CODE = "AS" + std::to_string(10000 + i);
    t.URL = "https://www.asahina-tools.example.jp/products/as1-" + std::to_string(1 + i % 20);
    t.TYPE = 100 + (i % 4) * 100;
    t.MATERIAL = 1 + i % 3;
    t.COATING = 1 + i % 5;
    t.COATING_NAME = "TiAlN";
    t.COMMENT = i % 3 == 0 ? "高硬度材向け" : "";
    t.STATUS = 1 + i % 3;
    t.UPDATEDATE = "2024" + std::to_string(10 + i % 3) + std::to_string(10 + i % 19);
    t.REGISTDATE = "2023" + std::to_string(10 + i % 2) + std::to_string(10 + i % 17);
    t.RELEASEDATE = i % 5 == 0 ? "" : "20221130";
    t.LENGTH = 50 + i % 100;
    t.SHOLDER_LENGTH = 20;
    t.FLUTE_LENGTH = 12.5;
    t.DIA = 0.1 * ((i * 7919) % 200) + 0.5;
    t.CRAD = 0.5;
    t.FLUTE = 2 + i % 4;
    t.TWIST_ANGLE = 30;
    t.SHANK_DIA = 6;
    t.SHANK_SHAPE = "ストレート";
    for (int code = 1; code <= 17; ++code) t.adaptation[code] = (i + code) % 3;
    for (int use = 1; use <= 3; ++use) t.usefulness[use] = (i + use) % 2;
  }
  return tools;
}

// A main dialog shown on the screen, modeless, for one measurement.
class ShownDialog {
 public:
  ShownDialog() {
    dialog.Create(browser::IDD_CINDRALVELK_DIALOG, nullptr);
    DispatchWaitingEvents();
  }
  ~ShownDialog() {
    dialog.DestroyWindow();
    DispatchWaitingEvents();
  }
  browser::CcindralVelkDlg dialog{{}};
};

// The list's window that draws the rows (beside it, the header's).
wxWindow* RowsWindow(browser::ToolListCtrl& list) {
  for (wxWindow* child : list.GetChildren())
    if (child->GetClassInfo()->GetClassName() == wxString("wxListMainWindow")) return child;
  return &list;
}

struct RowsTiming {
  double append = 0;   // ms
  double refresh = 0;  // ms
  double paint = 0;    // ms, until the list has drawn its rows
  double Total() const { return append + refresh + paint; }
  long long rowsHeap = 0;   // bytes the heap grew by while the rows were built
  long long shownHeap = 0;  // and while they were shown
};

// Builds, shows and paints `count` rows in a new dialog.
RowsTiming MeasureRows(int count) {
  ShownDialog shown;
  browser::CcindralVelkDlg& dialog = shown.dialog;
  wxWindow* rows = RowsWindow(*dialog.ToolList());
  bool painted = false;
  rows->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
    painted = true;
    event.Skip();  // the list draws
  });
  CindralLib::ToolList tools = FetchedTools(count);

  RowsTiming timing;
  const long long heapBefore = HeapBytes();
  const Clock::time_point start = Clock::now();
  dialog.AppendToolsToList(std::move(tools));  // handed over, as the fetch does
  const Clock::time_point appended = Clock::now();
  timing.rowsHeap = HeapBytes() - heapBefore;
  dialog.RefreshList();
  const Clock::time_point refreshed = Clock::now();
  // The list lays its rows out when idle, then draws them; Update draws at once instead of at
  // the display's next frame.
  wxTheApp->ProcessIdle();
  painted = false;
  rows->Update();
  while (!painted && Milliseconds(refreshed, Clock::now()) < 2000)
    wxEventLoopBase::GetActive()->DispatchTimeout(10);
  const Clock::time_point drawn = Clock::now();
  timing.shownHeap = HeapBytes() - heapBefore - timing.rowsHeap;
  timing.append = Milliseconds(start, appended);
  timing.refresh = Milliseconds(appended, refreshed);
  timing.paint = Milliseconds(refreshed, drawn);
  return timing;
}

// The median of `figure` over `timings`.
template <typename Figure>
double Median(std::vector<RowsTiming> timings, Figure figure) {
  std::sort(timings.begin(), timings.end(),
            [&](const RowsTiming& a, const RowsTiming& b) { return figure(a) < figure(b); });
  return static_cast<double>(figure(timings[timings.size() / 2]));
}

void BenchRows(int count) {
  // The first run takes fresh memory from the system; the later ones mostly reuse what the
  // run before gave back.
  constexpr int kRuns = 5;
  std::vector<RowsTiming> timings;
  for (int run = 0; run < kRuns; ++run) timings.push_back(MeasureRows(count));
  const double best = std::min_element(timings.begin(), timings.end(), [](const auto& a, const auto& b) {
                        return a.Total() < b.Total();
                      })->Total();
  std::printf(
      "rows %6d (median of %d): AppendToolsToList %6.2f ms, RefreshList %5.3f ms, first paint %6.2f ms\n",
      count, kRuns, Median(timings, [](const RowsTiming& t) { return t.append; }),
      Median(timings, [](const RowsTiming& t) { return t.refresh; }),
      Median(timings, [](const RowsTiming& t) { return t.paint; }));
  std::printf(
      "             in all %6.2f ms (best %6.2f ms; the first run, AppendToolsToList %6.2f ms, in all %6.2f "
      "ms)\n",
      Median(timings, [](const RowsTiming& t) { return t.Total(); }), best, timings.front().append,
      timings.front().Total());
  const double rowsHeap = Median(timings, [](const RowsTiming& t) { return t.rowsHeap; });
  std::printf(
      "             heap: rows %+8.0f kB (%4.0f bytes a row; a row's element is %zu), showing them %+6.1f "
      "kB\n",
      rowsHeap / 1024, rowsHeap / count, sizeof(browser::ToolListItem),
      Median(timings, [](const RowsTiming& t) { return t.shownHeap; }) / 1024);
}

int PageCount(int count) { return (count + browser::kPageSize - 1) / browser::kPageSize; }

// The fetch with the dialog may take this many times its page statements alone.
constexpr double kFetchGoal = 1.25;

// The paged fetch of the first `limit` tools of `condition`, with the dialog and its page
// statements alone, alternately (the catalogue's own speed drifts while the runs go on);
// the medians of the rounds.
void BenchFetch(const char* what, const std::string& condition, int limit) {
  CindralLib::CCindralDBAccess access;
  int count = 0;
  if (access.Connect() != 0 || access.GetToolCount(condition, count) != 0) {
    std::printf("fetch: the catalogue server cannot be reached\n");
    return;
  }
  count = std::min(count, limit);
  const int pages = PageCount(count);
  const auto fetchPage = [&](std::int64_t offset) {
    CindralLib::ToolList tools;
    access.SearchTools("", browser::PageCondition(condition, offset, browser::kPageSize), tools);
    return tools;
  };
  constexpr int kRounds = 3;
  std::vector<double> withDialog, alone;
  double first = 0, last = 0;
  for (int round = 0; round < kRounds; ++round) {
    Clock::time_point from = Clock::now();
    for (std::int64_t offset = 0; offset < count; offset += browser::kPageSize) fetchPage(offset);
    alone.push_back(Milliseconds(from, Clock::now()));

    ShownDialog shown;
    browser::CcindralVelkDlg& dialog = shown.dialog;
    from = Clock::now();
    dialog.FetchToolsPaged(condition, count, access);
    withDialog.push_back(Milliseconds(from, Clock::now()));

    // The first and the last page once more, each fetched and put into the list alone.
    const auto timePage = [&](std::int64_t offset) {
      const Clock::time_point pageFrom = Clock::now();
      dialog.AppendToolsToList(fetchPage(offset));
      return Milliseconds(pageFrom, Clock::now());
    };
    first = timePage(0);
    last = pages > 0 ? timePage(static_cast<std::int64_t>(pages - 1) * browser::kPageSize) : 0.0;
  }
  std::sort(withDialog.begin(), withDialog.end());
  std::sort(alone.begin(), alone.end());
  const double total = withDialog[kRounds / 2];
  const double statements = alone[kRounds / 2];
  std::printf("fetch %s: %d tools in %d pages (median of %d)\n", what, count, pages, kRounds);
  std::printf("             with the dialog %.0f ms (%.2f ms a page), the same pages without it %.0f ms\n",
              total, pages > 0 ? total / pages : 0.0, statements);
  std::printf("             with the dialog / without: %.2fx (goal: at most %.2fx)\n",
              statements > 0 ? total / statements : 0.0, kFetchGoal);
  std::printf("             a first page added alone %.2f ms, a last page %.2f ms\n", first, last);
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is measured
  wxApp::SetInstance(new BenchmarkApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "the benchmark needs a display (run it under xvfb-run -a)\n");
    return 2;
  }
  // The dialog's placement goes to a profile of its own, not the user's.
  platform::gui::OpenProfileFile(std::filesystem::temp_directory_path() /
                                 "cindral-main-dialog-benchmark.ini");
  {
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    platform::gui::ScriptedMessageResponder answers;  // no box may wait for a person
    for (const int count : {1000, 20000}) BenchRows(count);
    if (const char* settings = std::getenv("CINDRAL_DB_SETTINGS"); settings && *settings) {
      // In the 20,000-tool catalogue, about 1,000 tools have this diameter.
      BenchFetch("of one diameter (0.3 mm)",
                 "where 1 = 1 and TOOL_PARAMETER.DIA >= 0.3 and TOOL_PARAMETER.DIA <= 0.3 ",
                 std::numeric_limits<int>::max());
      BenchFetch("of the whole catalogue, its first 2,000", "where 1 = 1 ", 2000);
    } else {
      std::printf("fetch: no catalogue server (set CINDRAL_DB_SETTINGS)\n");
    }
  }
  platform::gui::CloseProfile();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
