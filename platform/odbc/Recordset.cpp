/*
 * Runs one statement over an ODBC connection and reads its rows forward, one column value at a
 * time, as UTF-8 text. Open checks the statement text, allocates a statement handle, binds the
 * texts given to SetTextParameters as wide parameters, executes, records each column's name and
 * fetch type, and fetches the first row. Fetch advances row_, which makes every cached column
 * value stale. FieldValue reads a column through SQLGetData once per row and then serves it from
 * the cache. When the driver lacks SQL_GD_ANY_ORDER, columns are read in order from nextColumn_,
 * so reading a later column also caches the earlier ones.
 */
#include "platform/odbc/Recordset.h"

#include <sqlext.h>

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "platform/odbc/Database.h"
#include "platform/odbc/Diagnostics.h"
#include "platform/odbc/SingleStatement.h"

namespace platform::odbc {
namespace {

constexpr size_t kBufferCharacters = 512;

std::string Upper(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

bool IsTextType(SQLSMALLINT sqlType) {
  switch (sqlType) {
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_TINYINT:
    case SQL_BIGINT:
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_FLOAT:
    case SQL_REAL:
    case SQL_DOUBLE:
    case SQL_BIT:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
      return false;
    default:
      return true;
  }
}

}  // namespace

Recordset::Recordset(Database& database) : database_(database) {}

Recordset::~Recordset() { Close(); }

void Recordset::SetTextParameters(std::vector<std::string> values) { parameters_ = std::move(values); }

bool Recordset::Open(const std::string& sql) {
  // Frees any statement a previous Open left, so one Recordset can run statements one after
  // another.
  Close();
  if (!database_.IsOpen()) return false;
  if (!HoldsOneStatement(sql)) {
    // A second statement could leave the read-only transaction: none is sent.
    throw DBException(
        SQL_ERROR,
        "Only one statement runs per call: the statement holds a ';' outside a quoted text or name", "");
  }
  if (!IsReadToItsEnd(sql)) {
    // What a comment or a NUL would silence (a paging clause) must not be dropped unseen.
    throw DBException(
        SQL_ERROR,
        "A statement runs to its end or not at all: the statement holds a comment ('--' or '/*' "
        "outside a quoted text or name) or a NUL character",
        "");
  }
  const SQLHDBC dbc = database_.Handle();
  Check(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement_), SQL_HANDLE_DBC, dbc);
  try {
    // SQL_ATTR_QUERY_TIMEOUT is an integer attribute, which ODBC passes in the pointer argument
    // itself; a timeout of zero sets nothing and leaves the driver's default.
    if (const SQLULEN timeout = database_.QueryTimeout(); timeout > 0) {
      Check(SQLSetStmtAttr(statement_, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(timeout), 0),
            SQL_HANDLE_STMT, statement_);
    }
    boundParameters_.clear();
    // The driver reads bound buffers only when the statement executes, so they live in members.
    // Each vector is filled in full before any address is bound, so no later reallocation moves a
    // buffer that is already bound.
    parameterLengths_.assign(parameters_.size(), 0);
    for (const std::string& value : parameters_) boundParameters_.push_back(ToWide(value));
    for (size_t i = 0; i < boundParameters_.size(); ++i) {
      WideString& value = boundParameters_[i];
      // Lengths are in bytes: "abc" is 3 characters and 6 bytes. The column size passed is at
      // least 1, so an empty text still binds.
      parameterLengths_[i] = static_cast<SQLLEN>(value.size() * sizeof(SQLWCHAR));
      Check(SQLBindParameter(statement_, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_WCHAR,
                             SQL_WVARCHAR, std::max<SQLULEN>(value.size(), 1), 0, value.data(),
                             parameterLengths_[i], &parameterLengths_[i]),
            SQL_HANDLE_STMT, statement_);
    }
    WideString text = ToWide(sql);
    Check(database_.Watched(
              [&] { return SQLExecDirectW(statement_, text.data(), static_cast<SQLINTEGER>(text.size())); }),
          SQL_HANDLE_STMT, statement_);

    SQLUINTEGER extensions = 0;
    // When SQLGetInfo fails, anyOrder_ stays false and columns are read strictly in order, the
    // reading order that the forward-only path below is built for.
    anyOrder_ = Succeeded(SQLGetInfo(dbc, SQL_GETDATA_EXTENSIONS, &extensions, sizeof extensions, nullptr)) &&
                (extensions & SQL_GD_ANY_ORDER) != 0;
    SQLSMALLINT count = 0;
    Check(SQLNumResultCols(statement_, &count), SQL_HANDLE_STMT, statement_);
    columns_.assign(static_cast<size_t>(count), Column{});
    indexByName_.clear();
    for (SQLSMALLINT i = 0; i < count; ++i) {
      SQLWCHAR name[256] = {};
      SQLSMALLINT nameLength = 0;
      SQLSMALLINT sqlType = 0;
      SQLULEN size = 0;
      SQLSMALLINT digits = 0;
      SQLSMALLINT nullable = 0;
      Check(SQLDescribeColW(statement_, static_cast<SQLUSMALLINT>(i + 1), name,
                            static_cast<SQLSMALLINT>(std::size(name)), &nameLength, &sqlType, &size, &digits,
                            &nullable),
            SQL_HANDLE_STMT, statement_);
      // Numbers and dates are read as narrow text, which their digits and separators fit in; every
      // type IsTextType does not list is read as wide text.
      columns_[static_cast<size_t>(i)].cType = IsTextType(sqlType) ? SQL_C_WCHAR : SQL_C_CHAR;
      // try_emplace keeps the first index of a name, so a later column with the same upper-cased
      // name can be reached only by index.
      indexByName_.try_emplace(Upper(ToUtf8(WideString(name))), i);
    }
    row_ = 0;
    // A statement without result columns has no rows to fetch, so it opens already positioned at
    // its end.
    eof_ = count == 0;
    if (!eof_) Fetch();
  } catch (...) {
    // Frees the statement on any failure before rethrowing, so a failed Open leaves the recordset
    // closed.
    Close();
    throw;
  }
  return true;
}

void Recordset::Fetch() {
  const SQLRETURN rc = database_.Watched([&] { return SQLFetch(statement_); });
  if (rc == SQL_NO_DATA) {
    eof_ = true;
    return;
  }
  Check(rc, SQL_HANDLE_STMT, statement_);
  // row_ is 0 after Open, so the first row is 1 and a column's row of 0 never matches a fetched
  // row; each fetch makes every cached value stale.
  ++row_;
  nextColumn_ = 0;
}

void Recordset::MoveNext() {
  if (!IsOpen() || eof_) throw DBException(SQL_ERROR, "Attempt to move past the end of the result", "");
  Fetch();
}

int Recordset::ColumnIndex(std::string_view name) const {
  // Names were stored upper-cased, so "id" finds a column named "ID".
  const auto found = indexByName_.find(Upper(name));
  if (found == indexByName_.end()) {
    throw DBException(SQL_ERROR, "The result has no column " + std::string(name), "");
  }
  return found->second;
}

void Recordset::GetFieldValue(std::string_view name, std::string& value) {
  GetFieldValue(ColumnIndex(name), value);
}

void Recordset::GetFieldValue(int index, std::string& value) { value = FieldValue(index); }

const std::string& Recordset::FieldValue(int index) {
  if (!IsOpen() || eof_) throw DBException(SQL_ERROR, "No current row to read", "");
  if (index < 0 || static_cast<size_t>(index) >= columns_.size()) {
    throw DBException(SQL_ERROR, "Column index out of range", "");
  }
  ReadColumn(index);
  return columns_[static_cast<size_t>(index)].value;
}

void Recordset::ReadColumn(int index) {
  Column& column = columns_[static_cast<size_t>(index)];
  // A value already read in this row is served from the cache, which also lets a forward-only
  // driver be asked for the same column twice.
  if (column.row == row_) return;
  if (anyOrder_) {
    ReadColumnData(index, column);
    return;
  }
  // A driver that reads forward only: read every column up to this one.
  if (index < nextColumn_) {
    throw DBException(SQL_ERROR, "Column read out of order", "");
  }
  // Reading column 3 first also reads and caches columns 0 to 2, so they can still be read
  // afterward.
  for (; nextColumn_ <= index; ++nextColumn_) {
    ReadColumnData(nextColumn_, columns_[static_cast<size_t>(nextColumn_)]);
  }
}

void Recordset::ReadColumnData(int index, Column& column) {
  // Cleared first, so a NULL, which returns without appending anything, reads as empty.
  column.value.clear();
  column.row = row_;
  const auto number = static_cast<SQLUSMALLINT>(index + 1);
  if (column.cType == SQL_C_WCHAR) {
    ReadWideText(number, column.value);
    return;
  }
  narrowBuffer_.resize(kBufferCharacters);
  const auto bytes = static_cast<SQLLEN>(kBufferCharacters);
  for (;;) {
    SQLLEN indicator = 0;
    const SQLRETURN rc = SQLGetData(statement_, number, SQL_C_CHAR, narrowBuffer_.data(), bytes, &indicator);
    if (rc == SQL_NO_DATA) return;  // every part read
    Check(rc, SQL_HANDLE_STMT, statement_);
    if (indicator == SQL_NULL_DATA) return;
    // A part that fills the 512-byte buffer holds 511 characters and the terminating null. A
    // 1200-byte value therefore comes as 511, 511, and then 178 bytes with indicator 178.
    const bool truncated = indicator == SQL_NO_TOTAL || indicator >= bytes;
    column.value.append(narrowBuffer_.data(),
                        truncated ? kBufferCharacters - 1 : static_cast<size_t>(indicator));
    if (!truncated) return;
  }
}

void Recordset::ReadWideText(SQLUSMALLINT number, std::string& value) {
  // Gathered whole before it is converted: a part may end between the two
  // halves of a character outside the Basic Multilingual Plane.
  size_t length = 0;  // characters read
  wideBuffer_.resize(kBufferCharacters);
  for (;;) {
    const size_t room = wideBuffer_.size() - length;
    const auto bytes = static_cast<SQLLEN>(room * sizeof(SQLWCHAR));
    SQLLEN indicator = 0;
    const SQLRETURN rc =
        SQLGetData(statement_, number, SQL_C_WCHAR, wideBuffer_.data() + length, bytes, &indicator);
    if (rc == SQL_NO_DATA) break;  // every part read
    Check(rc, SQL_HANDLE_STMT, statement_);
    if (indicator == SQL_NULL_DATA) return;
    // indicator counts the bytes still to come as of this call, so a value below the room means
    // this part is the last one.
    if (indicator != SQL_NO_TOTAL && indicator < bytes) {
      length += static_cast<size_t>(indicator) / sizeof(SQLWCHAR);
      break;
    }
    // A part that fills the room up to its terminating null; a driver may stop
    // short of that rather than split a character.
    const auto part = wideBuffer_.begin() + static_cast<std::ptrdiff_t>(length);
    // Finds how many characters were actually written by looking for the terminating null within
    // the first room - 1 places.
    const size_t written = static_cast<size_t>(
        std::find(part, part + static_cast<std::ptrdiff_t>(room - 1), SQLWCHAR{0}) - part);
    length += written;
    // For a 1000-character value, the first call reports 2000 bytes into a room of 512 characters.
    // 511 are written, rest is 489, and the buffer grows to 1001, so the next call's 490-character
    // room takes the last 489 and the null. With SQL_NO_TOTAL the buffer grows by 512 characters
    // per part.
    const size_t rest = indicator == SQL_NO_TOTAL
                            ? kBufferCharacters
                            : static_cast<size_t>(indicator) / sizeof(SQLWCHAR) - written;
    wideBuffer_.resize(length + rest + 1);
  }
  AppendUtf8(wideBuffer_.data(), length, value);
}

void Recordset::Close() {
  if (statement_ == SQL_NULL_HSTMT) return;
  SQLFreeHandle(SQL_HANDLE_STMT, statement_);
  statement_ = SQL_NULL_HSTMT;
  eof_ = true;
  // parameters_ is kept, so the next Open binds the same texts again unless SetTextParameters
  // replaces them.
  columns_.clear();
  indexByName_.clear();
}

}  // namespace platform::odbc
