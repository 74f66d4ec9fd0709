// Prints, side by side, the time to read every sample tool with one
// SearchTools call, the same statement read by a plain SQLGetData loop, and
// the paged fetch of ten tools a page ordered by diameter. Needs the sample
// catalogue server (scripts/catalogue-server start, CINDRAL_DB_SETTINGS).
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "dbaccess/CindralDBAccess.h"
#include "dbaccess/CodeTables.h"
#include "dbaccess/DBConnectionSettings.h"
#include "platform/odbc/ConnectionString.h"

using namespace CindralLib;

namespace {

// The statement that SearchTools sends for an empty prefix and condition, with the same two blanks
// after select, so that both readers fetch the same rows.
const std::string kAllTools =
    "select  * \n"
    "from TOOL_ATTRIBUTE \n"
    "left outer join TOOL_PARAMETER on TOOL_ATTRIBUTE.ID = TOOL_PARAMETER.ID \n"
    "left outer join TOOL_ADAPTATION on TOOL_ATTRIBUTE.ID = TOOL_ADAPTATION.ID \n"
    "left outer join TOOL_USEFULLNESS on TOOL_ATTRIBUTE.ID = TOOL_USEFULLNESS.ID \n";

// Median wall time of `runs` calls of `work`, in milliseconds.
double MedianMs(int runs, const std::function<void()>& work) {
  // Sorting the times and taking the middle one keeps a single slow run from moving the result;
  // with 25 runs it is index 12, with 5 runs index 2.
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The hand-written reader: one connection, one statement, SQLGetData into
// fixed buffers for the same columns SearchTools reads, atoi/atof into ToolData.
class PlainReader {
 public:
  // Connects without a prompt using the same canonical string that the layer's driver receives.
  // ok_ records only whether the connect succeeded, so callers check ok() before ReadAll.
  explicit PlainReader(const std::string& connect) {
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_);
    SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_);
    std::string text = platform::odbc::CanonicalConnectionString(connect);
    ok_ = SQL_SUCCEEDED(SQLDriverConnect(dbc_, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS,
                                         nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
    // The string holds the password, so the local copy is overwritten once the driver call has
    // returned.
    std::fill(text.begin(), text.end(), '\0');
  }
  // Handles are freed child before parent: the connection is disconnected and freed before the
  // environment is.
  ~PlainReader() {
    SQLDisconnect(dbc_);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    SQLFreeHandle(SQL_HANDLE_ENV, env_);
  }
  bool ok() const { return ok_; }

  // Appends one ToolData per fetched row to tools and returns the number of rows that this call
  // read.
  size_t ReadAll(std::vector<ToolData>& tools) {
    SQLHSTMT stmt;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &stmt);
    SQLExecDirect(stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(kAllTools.c_str())), SQL_NTS);
    SQLSMALLINT count = 0;
    SQLNumResultCols(stmt, &count);
    std::vector<std::string> names;
    for (SQLSMALLINT i = 1; i <= count; ++i) {
      SQLCHAR name[128];
      SQLSMALLINT length, type, digits, nullable;
      SQLULEN size;
      SQLDescribeCol(stmt, i, name, sizeof name, &length, &type, &size, &digits, &nullable);
      std::string upper(reinterpret_cast<char*>(name));
      // Names are upper-cased so that the upper-case lookup names below match whatever case the
      // driver reports.
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      names.push_back(upper);
    }
    // Maps a name to its 1-based ODBC column number. std::find takes the first match, so where
    // joined tables share a name such as ID, the first table's column is read.
    const auto column = [&](const char* name) {
      return static_cast<SQLUSMALLINT>(std::find(names.begin(), names.end(), name) - names.begin() + 1);
    };
    const char* textColumns[] = {"ID",          "NAME",         "SERIES",     "MODEL",      "CODE",
                                 "URL",         "COATING_NAME", "COMMENT",    "UPDATEDATE", "REGISTDATE",
                                 "RELEASEDATE", "HOLDER_NAME",  "SHANK_SHAPE"};
    const char* intColumns[] = {"MANUFACTURER",    "TYPE",      "MATERIAL", "COATING",   "STATUS",
                                "HOLDER_MATERIAL", "STRUCTURE", "FLUTE",    "SHANK_TYPE"};
    const char* doubleColumns[] = {"LENGTH",      "SHOLDER_LENGTH",   "FLUTE_LENGTH",    "DIA",
                                   "CRAD",        "TAPER_ANGLE",      "TWIST_ANGLE",     "RAMPING_ANGLE",
                                   "HELICAL_RAD", "NECK_DIA",         "NECK_TAPERANGLE", "NECK_RAD",
                                   "NECK_ANGLE",  "SHANK_TAPERANGLE", "SHANK_DIA",       "NECK_LENGTH"};
    // Column numbers are resolved once, before the fetch loop, so each row only costs SQLGetData
    // calls.
    std::vector<SQLUSMALLINT> texts, ints, doubles, works, flags;
    for (const char* n : textColumns) texts.push_back(column(n));
    for (const char* n : intColumns) ints.push_back(column(n));
    for (const char* n : doubleColumns) doubles.push_back(column(n));
    for (const WorkMaterialCode& w : kWorkMaterials) works.push_back(column(w.column));
    // GENERAL, CHAMFER and DEBURRING become usefulness keys 1, 2 and 3 in this order.
    for (const char* n : {"GENERAL", "CHAMFER", "DEBURRING"}) flags.push_back(column(n));

    // One buffer serves every column; each result is copied into a string or parsed before the
    // next get overwrites it.
    char buffer[1024];
    SQLLEN indicator;
    const auto get = [&](SQLUSMALLINT c) -> const char* {
      SQLGetData(stmt, c, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
      // A NULL column reads as empty text, which gives "" for strings and 0 after atoi and atof.
      if (indicator == SQL_NULL_DATA) buffer[0] = '\0';
      return buffer;
    };
    size_t rows = 0;
    while (SQL_SUCCEEDED(SQLFetch(stmt))) {
      ToolData t;
      // The member arrays list their fields in the same order as the name arrays above, so index i
      // pairs a column with its member.
      std::string* textFields[] = {&t.ID,         &t.NAME,       &t.SERIES,       &t.MODEL,
                                   &t.CODE,       &t.URL,        &t.COATING_NAME, &t.COMMENT,
                                   &t.UPDATEDATE, &t.REGISTDATE, &t.RELEASEDATE,  &t.HOLDER_NAME,
                                   &t.SHANK_SHAPE};
      int* intFields[] = {&t.MANUFACTURER,    &t.TYPE,      &t.MATERIAL, &t.COATING,   &t.STATUS,
                          &t.HOLDER_MATERIAL, &t.STRUCTURE, &t.FLUTE,    &t.SHANK_TYPE};
      double* doubleFields[] = {&t.LENGTH,      &t.SHOLDER_LENGTH,   &t.FLUTE_LENGTH,    &t.DIA,
                                &t.CRAD,        &t.TAPER_ANGLE,      &t.TWIST_ANGLE,     &t.RAMPING_ANGLE,
                                &t.HELICAL_RAD, &t.NECK_DIA,         &t.NECK_TAPERANGLE, &t.NECK_RAD,
                                &t.NECK_ANGLE,  &t.SHANK_TAPERANGLE, &t.SHANK_DIA,       &t.NECK_LENGTH};
      for (size_t i = 0; i < texts.size(); ++i) *textFields[i] = get(texts[i]);
      for (size_t i = 0; i < ints.size(); ++i) *intFields[i] = std::atoi(get(ints[i]));
      for (size_t i = 0; i < doubles.size(); ++i) *doubleFields[i] = std::atof(get(doubles[i]));
      // Same fallback as the layer: a HOLDER_MATERIAL of 0 or NULL takes the tool's own material.
      if (t.HOLDER_MATERIAL == 0) t.HOLDER_MATERIAL = t.MATERIAL;
      // kWorkMaterials runs in code order from 1 to 17, so key i + 1 is the work-material code of
      // column i.
      for (size_t i = 0; i < works.size(); ++i)
        t.adaptation[static_cast<int>(i) + 1] = std::atoi(get(works[i]));
      for (size_t i = 0; i < flags.size(); ++i)
        t.usefulness[static_cast<int>(i) + 1] = std::atoi(get(flags[i]));
      // No usefulness flag set, or no usefulness row, means general use, stored as 3 under key 1.
      if (t.usefulness[1] == 0 && t.usefulness[2] == 0 && t.usefulness[3] == 0) t.usefulness[1] = 3;
      tools.push_back(std::move(t));
      ++rows;
    }
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return rows;
  }

 private:
  SQLHENV env_ = SQL_NULL_HENV;
  SQLHDBC dbc_ = SQL_NULL_HDBC;
  bool ok_ = false;
};

}  // namespace

// The settings are loaded here only to build the plain reader's connection string; the layer
// connects on its own through Connect.
int main() {
  const auto settings = DBConnectionSettings::Load(DBConnectionSettings::Path());
  CCindralDBAccess db;
  if (!settings || db.Connect() != DBRESULT_OK) {
    std::fprintf(stderr, "cannot connect to the catalogue: start scripts/catalogue-server and set %s\n",
                 DBConnectionSettings::kPathVariable);
    return 1;
  }
  // Both readers get their text from FormatConnectionString, so they reach the same server with
  // the same options.
  PlainReader plain(CCindralDBAccess::FormatConnectionString(*settings));
  if (!plain.ok()) {
    std::fprintf(stderr, "the plain ODBC reader cannot connect\n");
    return 1;
  }
  constexpr int kRuns = 25;
  size_t layerRows = 0;
  size_t plainRows = 0;
  size_t pages = 0;
  size_t pagedRows = 0;
  // One warm-up round each, so that neither side pays for the server's first read.
  for (int round = 0; round < 2; ++round) {
    const double layer = MedianMs(kRuns, [&] {
      ToolList tools;
      db.SearchTools("", "", tools);
      layerRows = tools.size();
    });
    const double loop = MedianMs(kRuns, [&] {
      ToolList tools;
      plainRows = plain.ReadAll(tools);
    });
    int count = 0;
    // The count is read once per round and fixes the number of pages: 644 tools give offsets 0 to
    // 640, which is 65 pages.
    db.GetToolCount("", count);
    // Only 5 runs are timed, since each run makes one server round trip per page.
    const double paged = MedianMs(5, [&] {
      ToolList tools;
      pages = 0;
      for (int offset = 0; offset < count; offset += 10, ++pages) {
        // Every page appends to the same list, so pagedRows ends as the total over all pages and
        // should equal count.
        db.SearchTools("", "order by DIA offset " + std::to_string(offset) + " rows fetch next 10 rows only",
                       tools);
      }
      pagedRows = tools.size();
    });
    if (round == 0) continue;
    std::printf("%-44s %10s %8s\n", "read of all sample tools", "median ms", "rows");
    std::printf("%-44s %10.2f %8zu\n", "SearchTools, one call (our layer)", layer, layerRows);
    std::printf("%-44s %10.2f %8zu\n", "plain SQLGetData loop, same statement", loop, plainRows);
    std::printf("%-44s %10.2f %8zu  (%zu pages, %.2f ms a page)\n", "paged SearchTools, 10 a page by DIA",
                paged, pagedRows, pages, paged / static_cast<double>(pages));
    // A ratio above 1 means the layer is slower than the hand-written loop.
    std::printf("layer / plain loop: %.2f (goal: at most 1.30)\n", layer / loop);
  }
  return 0;
}
