#pragma once
// What the search road (SearchRoad) needs of the world around it, beside the message seam
// (UserMessages): the catalogue, the outside selector program, the result list and, during
// the fetch, the place where each page goes. The main dialog hands in the real ones; tests
// hand in their own.

#include <string>

#include "browser/model/SearchFiles.h"
#include "dbaccess/ToolRecords.h"

namespace browser {

// The calls of the catalogue's database access that a search makes; each returns a database
// result code (CindralLib::DBResult).
class SearchCatalogue {
 public:
  virtual ~SearchCatalogue() = default;
  virtual int Connect() = 0;
  virtual void Close() = 0;
  virtual int GetMakerList(CindralLib::MakerMap& makers) = 0;
  virtual int GetToolCount(const std::string& condition, int& count) = 0;
  virtual int SearchTools(const std::string& prefix, const std::string& condition,
                          CindralLib::ToolList& tools) = 0;
};

// The outside selector program: started, waited for, and its condition file read.
class SelectorRunner {
 public:
  virtual ~SelectorRunner() = default;
  // False when the program cannot be started.
  virtual bool Start() = 0;
  // Returns when the started program has ended; the user-interface thread blocks meanwhile.
  virtual void Wait() = 0;
  // Appends the condition that the program left (ReadConditionFile).
  virtual ConditionFile ReadCondition(std::string& condition) = 0;
};

// Where the fetched pages go, and what happens between two pages.
class PageSink {
 public:
  virtual ~PageSink() = default;
  // The page's tools become list rows at once.
  virtual void AddPage(CindralLib::ToolList&& tools) = 0;
  // Lets the events that wait in the queue run (the progress dialog's Cancel button).
  virtual void DispatchWaitingEvents() = 0;
  virtual bool StopRequested() const = 0;
  // Shows the progress text "offset/count".
  virtual void ShowProgress(const std::string& text) = 0;
};

// The result list as a search sees it.
class ResultList {
 public:
  virtual ~ResultList() = default;
  virtual bool HasRows() const = 0;
  // Removes every row.
  virtual void Clear() = 0;
  // Fetches the `count` tools of `condition` through the search's connection into the list,
  // page by page (SearchRoad::FetchPages) under the progress dialog.
  virtual void FetchPaged(const std::string& condition, int count) = 0;
};

}  // namespace browser
