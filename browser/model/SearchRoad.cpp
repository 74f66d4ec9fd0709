#include "browser/model/SearchRoad.h"

#include <cstdint>
#include <utility>

#include "browser/model/CFormat.h"
#include "dbaccess/CindralDBAccess.h"

namespace browser {
namespace {

constexpr const char* kClearQuestion = "リスト上の工具データを初期化しますか？";
constexpr const char* kNoToolsQuestion = "適合工具が0件です。\n\n再検索しますか？";
constexpr const char* kConnectError = "データベース接続エラー:CANNOTCONNECT";
constexpr const char* kSelectorMissing =
    "検索条件を選ぶプログラム cindral_selector が見つからないため、検索できません。\n"
    "cindralVelk と同じフォルダーに置いてください。";

std::string TooManyToolsQuestion(int maxData) {
  return "検索条件にあった工具数が" + FormatD(maxData) + "を超えました。\n条件を変えて再検索しますか?";
}

// Closes the search's connection when the search ends, whatever way it ends.
class ConnectionOfThisSearch {
 public:
  explicit ConnectionOfThisSearch(SearchCatalogue& catalogue) : catalogue(catalogue) {}
  ~ConnectionOfThisSearch() { catalogue.Close(); }
  ConnectionOfThisSearch(const ConnectionOfThisSearch&) = delete;
  ConnectionOfThisSearch& operator=(const ConnectionOfThisSearch&) = delete;

 private:
  SearchCatalogue& catalogue;
};

}  // namespace

SearchRoad::SearchRoad(UserMessages messages, SelectorRunner& selector, SearchCatalogue& catalogue,
                       ResultList& list, SearchMemory memory)
    : messages(std::move(messages)),
      selector(selector),
      catalogue(catalogue),
      list(list),
      memory(std::move(memory)) {}

void SearchRoad::Run() {
  // No: the new rows are appended behind the old ones.
  if (list.HasRows() && messages.ask(kClearQuestion)) list.Clear();
  if (const int result = catalogue.Connect(); result != CindralLib::DBRESULT_OK) {
    ShowDBErrorMessage(result);
    return;
  }
  const ConnectionOfThisSearch connection(catalogue);
  WriteMakerFile();
  std::string condition;
  int count = 0;
  if (ChooseTools(condition, count)) list.FetchPaged(condition, count);
}

bool SearchRoad::ChooseTools(std::string& condition, int& count) {
  for (;;) {
    count = 0;
    if (!RunSelector(condition)) return false;
    if (const int result = catalogue.GetToolCount(condition, count); result != CindralLib::DBRESULT_OK) {
      ShowDBErrorMessage(result);
      condition.clear();
      continue;
    }
    if (count == 0 && messages.ask(kNoToolsQuestion)) {
      condition.clear();
      continue;
    }
    memory.settings.Load();
    if (count <= memory.settings.maxData) return true;
    if (!messages.ask(TooManyToolsQuestion(memory.settings.maxData))) return true;  // all are fetched
    condition.clear();
  }
}

void SearchRoad::WriteMakerFile() {
  if (!memory.makerFilePending) return;
  catalogue.GetMakerList(memory.makers);  // a failed reading leaves what was read
  if (WriteMakerFileText(memory.makerFilePath, memory.makers)) memory.makerFilePending = false;
}

bool SearchRoad::RunSelector(std::string& condition) {
  if (!selector.Start()) {
    messages.show(kSelectorMissing);
    return false;
  }
  selector.Wait();
  if (selector.ReadCondition(condition) != ConditionFile::Read) return false;
  return !condition.empty();
}

void SearchRoad::ShowDBErrorMessage(int result) {
  if (result == CindralLib::CANNOTCONNECT) messages.show(kConnectError);
}

void SearchRoad::FetchPages(SearchCatalogue& catalogue, const std::string& condition, int count,
                            PageSink& sink) {
  // 64 bits: the last step past a count near the int limit must not wrap around.
  for (std::int64_t offset = 0; offset < count; offset += kPageSize) {
    CindralLib::ToolList tools;
    catalogue.SearchTools("", PageCondition(condition, offset, kPageSize),
                          tools);  // its result is not looked at
    // A condition that silenced the paging clause would bring the rest of the tools each time.
    if (tools.size() > static_cast<std::size_t>(kPageSize)) tools.resize(kPageSize);
    sink.AddPage(std::move(tools));
    sink.DispatchWaitingEvents();
    if (sink.StopRequested()) break;
    sink.ShowProgress(std::to_string(offset) + "/" + FormatD(count));
  }
}

}  // namespace browser
