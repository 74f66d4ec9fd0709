// The search road against a catalogue, a selector and a list of the test's own: every way a
// search can go, what the user is told and asked, and what reaches the list.
#include "browser/model/SearchRoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "browser/model/SearchFiles.h"
#include "dbaccess/CindralDBAccess.h"
#include "platform/testing/TemporaryFolder.h"
#include "platform/text/CodePage.h"

namespace browser {
namespace {

using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

// Texts SearchRoad shows or asks are compared whole. The 25 in kTooMany is the maxData the fixture
// writes into its ini file.
const std::string kClear = "リスト上の工具データを初期化しますか？";
const std::string kNoTools = "適合工具が0件です。\n\n再検索しますか？";
const std::string kTooMany = "検索条件にあった工具数が25を超えました。\n条件を変えて再検索しますか?";
const std::string kCannotConnect = "データベース接続エラー:CANNOTCONNECT";
const std::string kNoSelector =
    "検索条件を選ぶプログラム cindral_selector が見つからないため、検索できません。\n"
    "cindralVelk と同じフォルダーに置いてください。";

// Tools "<condition>#<n>" for the conditions it knows the count of; a condition it does not
// know fails to count, as one the server rejects. The pages at `failingPages` fail.
class Catalogue : public SearchCatalogue {
 public:
  // Connect records whether the connection is open, so the tests can check that fetches run on it
  // and that it is closed after each search.
  int Connect() override {
    open = connectResult == CindralLib::DBRESULT_OK;
    return connectResult;
  }
  void Close() override { open = false; }
  // The makers are copied even when makersResult reports a failure, so a test can check that what
  // was read is used all the same; each call is counted.
  int GetMakerList(CindralLib::MakerMap& into) override {
    ++makerReadings;
    for (const auto& [number, maker] : makers) into[number] = maker;
    return makersResult;
  }
  // Counts are looked up by the exact condition string. A condition without an entry fails, which
  // is how where BAD is made to fail.
  int GetToolCount(const std::string& condition, int& count) override {
    const auto found = counts.find(condition);
    if (found == counts.end()) return CindralLib::CANNOTCONNECT;
    count = found->second;
    return CindralLib::DBRESULT_OK;
  }
  // Splits the paged condition back into its base, everything before order by DIA, and the offset
  // after it. For base where LIMIT at offset 20 with 25 tools, it returns IDs where LIMIT #20 to
  // #24.
  int SearchTools(const std::string& prefix, const std::string& condition,
                  CindralLib::ToolList& tools) override {
    EXPECT_EQ(prefix, "");
    const std::size_t paging = condition.find("order by DIA");
    const std::string base = condition.substr(0, paging);
    // Adding 8 skips the text " offset ", so stoi reads from the offset's digits.
    const int offset = std::stoi(condition.substr(condition.find(" offset ") + 8));
    if (failingPages.contains({base, offset})) return CindralLib::CANNOTCONNECT;
    // Paging normally stops at ten past the offset or at the count, whichever is smaller; with
    // ignoresPaging set, it runs to the count.
    const int end = ignoresPaging ? counts.at(base) : std::min(offset + kPageSize, counts.at(base));
    for (int n = offset; n < end; ++n) {
      tools.emplace_back();
      tools.back().ID = base + "#" + std::to_string(n);
    }
    return CindralLib::DBRESULT_OK;
  }

  int connectResult = CindralLib::DBRESULT_OK;
  std::map<std::string, int> counts;
  bool ignoresPaging = false;                          // each page brings every tool from its offset on
  std::set<std::pair<std::string, int>> failingPages;  // condition and offset
  CindralLib::MakerMap makers;
  int makersResult = CindralLib::DBRESULT_OK;
  bool open = false;
  int makerReadings = 0;
};

// One run of the selector: whether it starts, and what it leaves in sql.txt.
struct SelectorRun {
  std::string condition;
  ConditionFile file = ConditionFile::Read;
  bool starts = true;
};

class Selector : public SelectorRunner {
 public:
  explicit Selector(std::deque<SelectorRun> runs) : runs(std::move(runs)) {}
  // Each Start takes the next scripted run. Running out fails the test and counts as not starting.
  bool Start() override {
    if (onStart) onStart();
    EXPECT_FALSE(runs.empty()) << "one run of the selector more than the test expects";
    if (runs.empty()) return false;
    current = runs.front();
    runs.pop_front();
    ++started;
    return current.starts;
  }
  void Wait() override { ++waited; }
  // A Read run appends its condition, an Unreadable run clears the condition, and a Missing run
  // leaves it untouched.
  ConditionFile ReadCondition(std::string& condition) override {
    if (current.file == ConditionFile::Read) condition += current.condition;
    if (current.file == ConditionFile::Unreadable) condition.clear();
    return current.file;
  }

  // started and waited are compared with the script: every run counts as started, and only a run
  // that starts is waited for.
  int started = 0;
  int waited = 0;
  std::function<void()> onStart;

 private:
  std::deque<SelectorRun> runs;
  SelectorRun current;
};

// The list with its fetch: the pages go into `rows` under a progress that records its texts
// and can be told to stop after some pages.
class List : public ResultList, public PageSink {
 public:
  // Rows are kept as tool IDs, so the expected lists are plain strings built by Rows and
  // RowsBetween.
  List(Catalogue& catalogue, std::vector<std::string> rows) : rows(std::move(rows)), catalogue(catalogue) {}

  bool HasRows() const override { return !rows.empty(); }
  void Clear() override { rows.clear(); }
  // The list passes itself to SearchRoad::FetchPages as the page sink, so pages land in rows and
  // progress texts in progress.
  void FetchPaged(const std::string& condition, int count) override {
    EXPECT_TRUE(catalogue.open) << "the fetch runs on the search's connection";
    fetchedCount = count;
    SearchRoad::FetchPages(catalogue, condition, count, *this);
  }

  // Each page added counts toward StopRequested, which asks the fetch to stop once stopAfterPages
  // pages are in.
  void AddPage(CindralLib::ToolList&& tools) override {
    for (const CindralLib::ToolData& tool : tools) rows.push_back(tool.ID);
    ++pages;
  }
  void DispatchWaitingEvents() override {}
  bool StopRequested() const override { return stopAfterPages && pages >= *stopAfterPages; }
  void ShowProgress(const std::string& text) override { progress.push_back(text); }

  std::vector<std::string> rows;
  std::optional<int> fetchedCount;  // none: nothing was fetched
  std::vector<std::string> progress;
  std::optional<int> stopAfterPages;

 private:
  Catalogue& catalogue;
  int pages = 0;
};

// The texts told and asked, in order; the questions answered from `answers`.
struct Messages {
  // Hands SearchRoad two callbacks. The first only records a text; the second records a question
  // and answers it from the front of answers, giving No and failing the test when none is left.
  UserMessages Seam() {
    return {[this](const std::string& text) { told.push_back(text); },
            [this](const std::string& text) {
              told.push_back(text);
              EXPECT_FALSE(answers.empty()) << "a question the test did not expect: " << text;
              const bool yes = !answers.empty() && answers.front();
              if (!answers.empty()) answers.pop_front();
              return yes;
            }};
  }
  std::deque<bool> answers;
  std::vector<std::string> told;
};

// The rows "<condition>#<from>" ... "<condition>#<to - 1>" of `condition`, behind `before`.
std::vector<std::string> RowsBetween(const std::string& condition, int from, int to,
                                     std::vector<std::string> before = {}) {
  // The rows are appended behind before, so one call can stand for the old rows followed by the
  // new ones.
  for (int n = from; n < to; ++n) before.push_back(condition + "#" + std::to_string(n));
  return before;
}

// The rows "<condition>#0" ... for `count` tools of `condition`, behind `before`.
std::vector<std::string> Rows(const std::string& condition, int count, std::vector<std::string> before = {}) {
  return RowsBetween(condition, 0, count, std::move(before));
}

class SearchRoadCases : public ::testing::Test {
 protected:
  // The ini file sets maxData to 25, the limit above which the too-many question is asked.
  SearchRoadCases() { WriteBytes(iniFile, "maxData@:@25\r\n"); }

  // What the main dialog keeps between searches, its maker file in the test's folder.
  SearchMemory Memory() { return {makers, makerFilePending, settings, makerFile}; }

  TemporaryFolder folder{"search-road"};
  const std::string iniFile = folder.File("ini.txt");
  const std::string makerFile = folder.File("maker.txt");
  // Any text the settings report fails the test.
  IniSettings settings{iniFile, [](const std::string& text) { ADD_FAILURE() << text; }};
  CindralLib::MakerMap makers;
  // Memory hands this flag to each search, which clears it once the maker file has been written.
  bool makerFilePending = true;
};

// One search: what is given, what follows.
struct Case {
  const char* name{};
  std::vector<std::string> rowsBefore{};
  // Answers are used in order, and any answer left after the search fails the test.
  std::deque<bool> answers{};  // to the questions, in order
  int connectResult = CindralLib::DBRESULT_OK;
  // One entry per expected start of the selector.
  std::deque<SelectorRun> selector{};
  std::optional<int> stopAfterPages{};  // Cancel in the progress dialog
  std::vector<std::string> told{};      // every text shown or asked, in order
  std::optional<int> fetchedCount{};    // none: nothing was fetched
  std::vector<std::string> progress{};
  std::vector<std::string> rowsAfter{};
};

// Each case runs one search with fresh fakes, then checks every text told, the selector's starts
// and waits, the count fetched, the progress texts, the final rows, and that the connection is
// closed.
TEST_F(SearchRoadCases, EveryWayASearchGoes) {
  const std::string ten = "where TEN ";
  const std::string none = "where NONE ";
  const std::string limit = "where LIMIT ";    // 25, the limit
  const std::string more = "where MORE ";      // 26
  const std::string gapped = "where GAPPED ";  // 25, the page at offset 10 fails
  // The clearing question is asked only when the list already has rows. A missing, unreadable or
  // empty condition ends the search quietly with nothing fetched. In the gapped case, the failed
  // page at offset 10 adds no rows, yet its progress text is still shown.
  const Case cases[] = {
      {.name = "connect fails",
       .rowsBefore = {"KEPT"},
       .answers = {false},
       .connectResult = CindralLib::CANNOTCONNECT,
       .told = {kClear, kCannotConnect},
       .rowsAfter = {"KEPT"}},
      {.name = "clearing question Yes",
       .rowsBefore = {"OLD"},
       .answers = {true},
       .selector = {{ten}},
       .told = {kClear},
       .fetchedCount = 10,
       .progress = {"0/10"},
       .rowsAfter = Rows(ten, 10)},
      {.name = "clearing question No: appended behind the old rows",
       .rowsBefore = {"OLD"},
       .answers = {false},
       .selector = {{ten}},
       .told = {kClear},
       .fetchedCount = 10,
       .progress = {"0/10"},
       .rowsAfter = Rows(ten, 10, {"OLD"})},
      {.name = "count fails: the selector runs again",
       .selector = {{"where BAD "}, {ten}},
       .told = {kCannotConnect},
       .fetchedCount = 10,
       .progress = {"0/10"},
       .rowsAfter = Rows(ten, 10)},
      {.name = "0 tools, Yes: the selector runs again",
       .answers = {true},
       .selector = {{none}, {ten}},
       .told = {kNoTools},
       .fetchedCount = 10,
       .progress = {"0/10"},
       .rowsAfter = Rows(ten, 10)},
      {.name = "0 tools, No: a fetch of no page",
       .answers = {false},
       .selector = {{none}},
       .told = {kNoTools},
       .fetchedCount = 0},
      {.name = "exactly maxData: no question",
       .selector = {{limit}},
       .fetchedCount = 25,
       .progress = {"0/25", "10/25", "20/25"},
       .rowsAfter = Rows(limit, 25)},
      {.name = "one more, Yes: the selector runs again",
       .answers = {true},
       .selector = {{more}, {ten}},
       .told = {kTooMany},
       .fetchedCount = 10,
       .progress = {"0/10"},
       .rowsAfter = Rows(ten, 10)},
      {.name = "one more, No: all are fetched",
       .answers = {false},
       .selector = {{more}},
       .told = {kTooMany},
       .fetchedCount = 26,
       .progress = {"0/26", "10/26", "20/26"},
       .rowsAfter = Rows(more, 26)},
      {.name = "no sql.txt", .selector = {{"", ConditionFile::Missing}}},
      {.name = "unreadable sql.txt", .selector = {{"", ConditionFile::Unreadable}}},
      {.name = "empty condition", .selector = {{""}}},
      {.name = "no selector",
       .rowsBefore = {"KEPT"},
       .answers = {false},
       .selector = {{"", ConditionFile::Missing, false}},
       .told = {kClear, kNoSelector},
       .rowsAfter = {"KEPT"}},
      {.name = "a page fails: it adds no rows, the next page is fetched",
       .selector = {{gapped}},
       .fetchedCount = 25,
       .progress = {"0/25", "10/25", "20/25"},
       .rowsAfter = RowsBetween(gapped, 20, 25, Rows(gapped, 10))},
      {.name = "Cancel after the first page: its rows stay",
       .selector = {{limit}},
       .stopAfterPages = 1,
       .fetchedCount = 25,
       .rowsAfter = Rows(limit, 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Catalogue catalogue;
    catalogue.connectResult = c.connectResult;
    // Every case sees the same counts, and the one failing page is in the gapped condition.
    catalogue.counts = {{ten, 10}, {none, 0}, {limit, 25}, {more, 26}, {gapped, 25}};
    catalogue.failingPages = {{gapped, 10}};
    Selector selector(c.selector);
    List list(catalogue, c.rowsBefore);
    list.stopAfterPages = c.stopAfterPages;
    Messages messages{c.answers, {}};
    // A search runs to its end in Run, so everything is checked after this call returns.
    SearchRoad(messages.Seam(), selector, catalogue, list, Memory()).Run();

    EXPECT_EQ(messages.told, c.told);
    EXPECT_TRUE(messages.answers.empty()) << "a question that was not asked";
    EXPECT_EQ(selector.started, static_cast<int>(c.selector.size()));
    EXPECT_EQ(selector.waited,
              std::ranges::count_if(c.selector, [](const SelectorRun& run) { return run.starts; }))
        << "a started selector is waited for, one that did not start is not";
    // The count is the one passed to the fetch, so the case of 0 tools answered No still records a
    // fetch of 0.
    EXPECT_EQ(list.fetchedCount, c.fetchedCount);
    EXPECT_EQ(list.progress, c.progress);
    EXPECT_EQ(list.rows, c.rowsAfter);
    EXPECT_FALSE(catalogue.open) << "the connection outlived the search";
  }
}

// A condition that silences the paging clause makes every page bring the rest of the tools.
TEST_F(SearchRoadCases, APageAddsNoMoreThanTheTenRowsItAskedFor) {
  // Each page now returns every tool from its offset to the end. Expecting each ID once shows that
  // the fetch keeps only the ten rows a page asked for.
  Catalogue catalogue;
  catalogue.counts = {{"where LIMIT ", 25}};
  catalogue.ignoresPaging = true;
  Selector selector({{"where LIMIT "}});
  List list(catalogue, {});
  Messages messages;
  SearchRoad(messages.Seam(), selector, catalogue, list, Memory()).Run();
  EXPECT_EQ(list.rows, Rows("where LIMIT ", 25)) << "each tool once, in the order of the pages";
  EXPECT_EQ(list.progress, (std::vector<std::string>{"0/25", "10/25", "20/25"}));
}

// The makers are read at each search until the maker file has been written. A directory at the
// file's path makes the first write fail, so the flag stays set until that directory is removed.
TEST_F(SearchRoadCases, TheMakerFileIsWrittenAtTheFirstSearchThatCanWriteItAndNeverAgain) {
  Catalogue catalogue;
  catalogue.counts = {{"where TEN ", 10}};
  catalogue.makers[2].NAME_JP = "株式会社ミカゲ精密工業";
  catalogue.makers[1].NAME_JP = "アサヒナ工具製作所";
  catalogue.makersResult = CindralLib::CANNOTCONNECT;  // what was read is written all the same
  std::filesystem::create_directory(makerFile);        // no file can be opened there
  const auto search = [&] {
    Selector selector({{"where TEN "}});
    // The selector offers the makers of the file.
    selector.onStart = [&] { EXPECT_EQ(std::filesystem::is_regular_file(makerFile), !makerFilePending); };
    List list(catalogue, {});
    Messages messages;
    SearchRoad(messages.Seam(), selector, catalogue, list, Memory()).Run();
    EXPECT_EQ(list.rows.size(), 10u);
    EXPECT_TRUE(messages.told.empty());
  };

  // Not connected: the makers are not read.
  catalogue.connectResult = CindralLib::CANNOTCONNECT;
  {
    // An empty selector script fails the test at any start, so a failed connection must end the
    // search before the selector runs.
    Selector selector({});
    List list(catalogue, {});
    Messages messages;
    SearchRoad(messages.Seam(), selector, catalogue, list, Memory()).Run();
    EXPECT_EQ(messages.told, std::vector<std::string>{kCannotConnect});
  }
  // Without a connection, the makers are never read.
  EXPECT_EQ(catalogue.makerReadings, 0);
  catalogue.connectResult = CindralLib::DBRESULT_OK;

  // The write fails on the directory, so the flag stays set after one reading of the makers.
  search();
  EXPECT_TRUE(makerFilePending);
  EXPECT_EQ(catalogue.makerReadings, 1);

  std::filesystem::remove(makerFile);
  search();
  // With the directory gone, the write succeeds and clears the flag, and the file keeps both
  // makers in number order without the company word.
  EXPECT_FALSE(makerFilePending);
  EXPECT_EQ(ReadBytes(makerFile),
            platform::text::Utf8ToCp932("1:アサヒナ工具製作所\r\n2:ミカゲ精密工業\r\n"));
  EXPECT_EQ(makers.size(), 2u) << "the rows look their makers up here";

  catalogue.makers[3].NAME_JP = "東雲ツーリング";
  // A maker added after the file was written is neither read nor written, because the flag is now
  // clear.
  search();
  EXPECT_EQ(catalogue.makerReadings, 2) << "once written, the makers are not read again in this run";
  EXPECT_EQ(ReadBytes(makerFile),
            platform::text::Utf8ToCp932("1:アサヒナ工具製作所\r\n2:ミカゲ精密工業\r\n"));
}

// The 26 tools of the first round exceed 25, so the question is asked and answered Yes. During the
// second run's wait, the ini file raises maxData to 30, so the same 26 tools are fetched without
// asking again.
TEST_F(SearchRoadCases, TheLimitIsReadAnewInEveryRound) {
  Catalogue catalogue;
  catalogue.counts = {{"where MORE ", 26}};
  // The user raises the limit while the selector runs again.
  class RaisingSelector : public Selector {
   public:
    RaisingSelector(const std::string& iniFile)
        : Selector({{"where MORE "}, {"where MORE "}}), iniFile(iniFile) {}
    void Wait() override {
      // Only the second wait writes the new limit, so the first round still sees 25.
      if (++runs == 2) WriteBytes(iniFile, "maxData@:@30\r\n");
    }

   private:
    std::string iniFile;
    int runs = 0;
  } selector(iniFile);
  List list(catalogue, {});
  Messages messages{{true}, {}};
  SearchRoad(messages.Seam(), selector, catalogue, list, Memory()).Run();
  EXPECT_EQ(messages.told, std::vector<std::string>{kTooMany});
  EXPECT_EQ(list.fetchedCount, 26);
  // The fixture's settings, shared through Memory, hold the limit read in the last round.
  EXPECT_EQ(settings.maxData, 30);
}

}  // namespace
}  // namespace browser
