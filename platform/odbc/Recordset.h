#pragma once
// A forward-only result of one statement, read column by column as text.

#include <sql.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/odbc/Utf16.h"

namespace platform::odbc {

class Database;

// Stands in for the class library's recordset: runs one statement on a
// connection and walks its rows once, forward. Every failing ODBC call throws
// DBException. Columns are found by name without regard to case (the first
// column of a name wins) and every value reads as UTF-8 text, NULL as empty.
class Recordset {
 public:
  explicit Recordset(Database& database);
  ~Recordset();
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  // Texts bound, in order, to the statement's "?" markers by the next Open.
  // Their values never appear in an error text.
  void SetTextParameters(std::vector<std::string> values);

  // Runs `sql` and positions on its first row (or at the end when there is
  // none). Returns false when the connection is not open; throws DBException
  // when the statement cannot be run, also when `sql` could hold a second
  // statement (HoldsOneStatement) or would not be read to its end
  // (IsReadToItsEnd), which is then never sent. The statement runs under the
  // connection's query timeout.
  bool Open(const std::string& sql);

  bool IsOpen() const { return statement_ != SQL_NULL_HSTMT; }
  bool IsEOF() const { return eof_; }
  void MoveNext();

  // The index of the first column named `name`; throws DBException when the
  // result has no such column. Look it up once per result, then read by index.
  int ColumnIndex(std::string_view name) const;

  // The current row's value of a column as text; NULL reads as empty.
  void GetFieldValue(std::string_view name, std::string& value);
  void GetFieldValue(int index, std::string& value);
  // The same without a copy; valid until the next read of this recordset.
  const std::string& FieldValue(int index);

  // Frees the statement; does nothing when it is not open.
  void Close();

 private:
  struct Column {
    SQLSMALLINT cType;      // SQL_C_WCHAR for texts, SQL_C_CHAR for numbers and dates
    unsigned long row = 0;  // row number whose value `value` holds; 0 none
    std::string value;
  };

  void Fetch();
  void ReadColumn(int index);
  void ReadColumnData(int index, Column& column);
  void ReadWideText(SQLUSMALLINT number, std::string& value);

  Database& database_;
  SQLHSTMT statement_ = SQL_NULL_HSTMT;
  bool eof_ = true;
  bool anyOrder_ = false;  // driver reads columns in any order
  int nextColumn_ = 0;     // first column not yet read in this row when !anyOrder_
  unsigned long row_ = 0;
  std::vector<Column> columns_;
  std::unordered_map<std::string, int> indexByName_;
  std::vector<std::string> parameters_;
  std::vector<WideString> boundParameters_;
  std::vector<SQLLEN> parameterLengths_;
  WideString wideBuffer_;
  std::string narrowBuffer_;
};

}  // namespace platform::odbc
