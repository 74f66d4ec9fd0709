#pragma once
// The one class through which the programs read the tool catalogue.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "dbaccess/ToolRecords.h"

namespace platform::odbc {
class Database;
class DBException;
class Recordset;
}  // namespace platform::odbc

namespace CindralLib {

struct DBConnectionSettings;

// Database result codes returned by every operation that talks to the catalogue.
enum DBResult : int {
  DBRESULT_OK = 0,
  CANNOTCONNECT = 1,  // not open, cannot open, statement failed or reading failed
  SQLEXECERROR = 3,   // the statement could not be run (OpenRecordset only)
};

// One ODBC connection to the catalogue and the queries over it. Create one per
// piece of work on the thread that uses it; it is never shared between
// threads. The connection is read-only: the system never writes to the
// catalogue. No exception leaves the class: a database failure is recorded in
// the last-error members, which keep it until the next failure.
class CCindralDBAccess {
 public:
  CCindralDBAccess();
  virtual ~CCindralDBAccess();
  CCindralDBAccess(const CCindralDBAccess&) = delete;
  CCindralDBAccess& operator=(const CCindralDBAccess&) = delete;

  // Opens the connection from DBConnectionSettings: 0 when open, 1 when not
  // (also for a missing or malformed settings file).
  int Connect();

  // Closes the connection when it is open; the object may connect again.
  void Close();

  // Runs `sql` on `recordset` (made on Database()): 0 open on the first row or
  // at the end, 1 not connected, 3 the statement could not be run. Text
  // parameters set on the recordset beforehand are bound to its "?" markers.
  int OpenRecordset(const std::string& sql, platform::odbc::Recordset& recordset);

  // Appends one record per tool matching `condition` (a SQL fragment that
  // continues the statement after its joins, such as a where clause with an
  // order and paging clause); `prefix` goes between "select" and "*".
  int SearchTools(const std::string& prefix, const std::string& condition, ToolList& tools);

  // Sets `count` to the number of tools matching `condition`; untouched on failure.
  int GetToolCount(const std::string& condition, int& count);

  // Inserts or replaces one entry per MAKER row.
  int GetMakerList(MakerMap& makers);

  // Inserts or replaces one entry per WORK row.
  int GetWorkList(WorkMap& works);

  // Appends every cutting condition of the tool `toolId` to the list under its
  // work-material code, ordered by ADAPTATION, SPINDLE, FEED, COMMENT.
  int GetToolAdaptation(const std::string& toolId, CuttingConditionMap& conditions);

  bool IsOpen() const;
  platform::odbc::Database& Database() { return *database; }

  int GetLastErrorCode() const { return lastErrorCode; }
  const std::string& GetLastErrorText() const { return lastErrorText; }
  const std::string& GetLastErrorState() const { return lastErrorState; }
  const std::map<int, std::string>& GetWorkTableNames() const { return workTableNames; }

  // The connection string of `settings`, before the driver's canonical form.
  static std::string FormatConnectionString(const DBConnectionSettings& settings);

 private:
  // Opens `sql` on `recordset`, calls `readRow` for each row and closes it:
  // 0, or 1 when not connected, the statement fails or a row cannot be read.
  int ReadRows(platform::odbc::Recordset& recordset, const std::string& sql,
               const std::function<void(platform::odbc::Recordset&)>& readRow);
  void RecordError(const platform::odbc::DBException& error);

  std::unique_ptr<platform::odbc::Database> database;
  int lastErrorCode = 0;
  std::string lastErrorText;
  std::string lastErrorState;
  std::map<int, std::string> workTableNames;  // work-material code to its condition table
};

}  // namespace CindralLib
