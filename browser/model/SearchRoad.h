#pragma once
// The browser's search, behind the main dialog's search button: offer to clear the list,
// connect, leave the maker list for the selector program, run the selector and read its
// condition, count and ask when there are none or more than the limit, then fetch the tools
// ten per page. It reaches the user, the selector, the catalogue and the list only through
// what it is given (SearchOutside.h):
//
//   SearchRoad(AppMessages(this), selector, catalogue, list, {makers, makerFilePending, iniSettings}).Run();

#include <string>

#include "browser/model/IniSettings.h"
#include "browser/model/SearchFiles.h"
#include "browser/model/SearchOutside.h"
#include "browser/model/UserMessage.h"
#include "dbaccess/ToolRecords.h"

namespace browser {

// What lasts from one search to the next, kept by the main dialog.
struct SearchMemory {
  CindralLib::MakerMap& makers;  // the catalogue's makers, read with the maker file
  bool& makerFilePending;        // maker.txt is still to be written in this run
  IniSettings& settings;         // read anew in every round, for its maxData
  std::string makerFilePath = kMakerFileName;
};

class SearchRoad {
 public:
  SearchRoad(UserMessages messages, SelectorRunner& selector, SearchCatalogue& catalogue, ResultList& list,
             SearchMemory memory);

  // One search, from the clearing question to the end of the fetch. Once connected, the
  // connection is closed on every way out.
  void Run();

  // Fetches the `count` tools of `condition` into `sink`, ten per page in the order of their
  // diameter, and stops after the page under way when the sink asks to. A page that fails
  // adds nothing; the next one is fetched. A page adds at most the ten rows it asked for.
  static void FetchPages(SearchCatalogue& catalogue, const std::string& condition, int count, PageSink& sink);

 private:
  // Reads the makers and writes maker.txt, once per run: a file that cannot be written is
  // tried again at the next search.
  void WriteMakerFile();
  // Rounds of the selector until a condition is chosen: false when the search ends without a
  // fetch; else `condition` and its `count` are the tools to fetch.
  bool ChooseTools(std::string& condition, int& count);
  // Runs the selector and appends its condition: true when it left one that is not empty.
  bool RunSelector(std::string& condition);
  void ShowDBErrorMessage(int result);

  UserMessages messages;
  SelectorRunner& selector;
  SearchCatalogue& catalogue;
  ResultList& list;
  SearchMemory memory;
};

}  // namespace browser
