#pragma once
// One ODBC connection, opened read-only and without any prompt.

#include <sql.h>

#include <cstddef>
#include <limits>
#include <string>

namespace platform::odbc {

// Stands in for the class library's connection object. Belongs to one thread.
class Database {
 public:
  // Seconds the driver may take to reach the server and log in before a
  // connect fails; short, so that a server that never answers is reported
  // soon instead of freezing the caller.
  static constexpr SQLUINTEGER kLoginTimeoutSeconds = 5;

  // The longest connection string (UTF-16 characters) the driver call can take
  // whole; OpenEx refuses a longer one instead of handing over a prefix.
  static constexpr size_t kMaxConnectionStringCharacters = std::numeric_limits<SQLSMALLINT>::max();

  Database() = default;
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Connects with the canonical form of `connect` (see ConnectionString.h),
  // never prompting. Returns false when the driver ends without a connection
  // and without an error; throws DBException on an error. The connection
  // string and its password never reach the exception's texts. A canonical
  // string longer than kMaxConnectionStringCharacters throws without connecting.
  bool OpenEx(const std::string& connect);

  // Releases the connection; does nothing when there is none.
  void Close();

  // True exactly while a connection handle is held.
  bool IsOpen() const { return connection_ != SQL_NULL_HDBC; }

  SQLHDBC Handle() const { return connection_; }

 private:
  SQLHDBC connection_ = SQL_NULL_HDBC;
};

}  // namespace platform::odbc
