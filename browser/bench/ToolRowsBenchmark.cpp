// Building 20,000 list rows from fetched records and sorting them.
#include <benchmark/benchmark.h>

#include "browser/model/ToolRows.h"
#include "browser/model/ToolSort.h"

namespace browser {
namespace {

constexpr int kRows = 20000;

// Each suffix (i * 7919) % kRows occurs once, as 7919 shares no factor with 20000, so names do not
// follow index order; DIA runs from 0.00005 to 19.90005 in steps of 0.1.
CindralLib::ToolList FetchedTools() {
  const char* names[] = {"超硬スクエアエンドミル", "ボールエンドミル", "EM", "ラジアス", "ロングネック"};
  CindralLib::ToolList tools(kRows);
  for (int i = 0; i < kRows; ++i) {
    CindralLib::ToolData& t = tools[i];
    t.ID = "T" + std::to_string(i);
    t.NAME = std::string(names[(i * 7) % 5]) + " " + std::to_string((i * 7919) % kRows);
    t.MANUFACTURER = i % 12;
    t.TYPE = 100 + (i % 4) * 100;
    t.STATUS = 1 + i % 3;
    t.UPDATEDATE = "20240" + std::to_string(1 + i % 9) + "15";
    t.REGISTDATE = "20230301";
    t.RELEASEDATE = i % 5 == 0 ? "" : "20221130";
    t.LENGTH = 50.00004 + i % 100;
    t.DIA = 0.1 * ((i * 7919) % 200) + 0.00005;
    t.FLUTE_LENGTH = 12.34565;
    t.CRAD = 0.5;
    t.FLUTE = 2 + i % 4;
  }
  return tools;
}

CindralLib::MakerMap Makers() {
  CindralLib::MakerMap makers;
  // Keys 0 to 11 cover every MANUFACTURER value i % 12, so each record finds its maker.
  for (int m = 0; m < 12; ++m) makers[m].NAME_JP = "株式会社メーカー" + std::to_string(m);
  return makers;
}

const std::int64_t kNow = 1719792000;  // 2024-07-01

void BM_BuildRows(benchmark::State& state) {
  const CindralLib::ToolList fetched = FetchedTools();
  const CindralLib::MakerMap makers = Makers();
  for (auto _ : state) {
    // A fresh vector each pass, so every iteration builds all 20,000 rows from empty.
    std::vector<ToolListItem> rows;
    AppendToolListItems(fetched, " @dDia@x@dLength@ Z@nFlute@", makers, kNow, rows);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_BuildRows)->Unit(benchmark::kMillisecond);

void BM_SortRows(benchmark::State& state) {
  std::vector<ToolListItem> rows;
  // Built once outside the loop: only the sort is timed.
  AppendToolListItems(FetchedTools(), " @dDia@", Makers(), kNow, rows);
  const int column = static_cast<int>(state.range(0));
  // Flipping the direction each pass makes every sort reverse the order the previous one left,
  // rather than re-sorting already sorted rows.
  bool ascending = true;
  for (auto _ : state) {
    SortToolList(rows, column, ascending);
    ascending = !ascending;
    benchmark::DoNotOptimize(rows.data());
  }
}
// Column 0: the tool name (text); column 10: the diameter (number).
BENCHMARK(BM_SortRows)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace browser

BENCHMARK_MAIN();
