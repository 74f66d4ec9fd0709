#pragma once
// One ODBC connection, opened read-only and without any prompt.

#include <sql.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace platform::odbc {

class StallGuard;

// Stands in for the class library's connection object. Belongs to one thread.
class Database {
 public:
  // Seconds the driver may take to reach the server and log in before a
  // connect fails; short, so that a server that never answers is reported
  // soon instead of freezing the caller.
  static constexpr SQLUINTEGER kLoginTimeoutSeconds = 5;

  // Seconds a statement may run by default before the server is asked to stop
  // it (the class library's default query timeout).
  static constexpr SQLULEN kQueryTimeoutSeconds = 15;

  // Seconds past the query timeout after which a call whose server gives no
  // answer at all is given up: the connection's socket is shut down.
  static constexpr SQLULEN kStallGraceSeconds = 3;

  // TCP keepalives of a connection to a PostgreSQL server: the first probe
  // after this many idle seconds, then one every interval; the connection
  // fails after kKeepaliveCount unanswered probes (25 s in all).
  static constexpr int kKeepaliveIdleSeconds = 10;
  static constexpr int kKeepaliveIntervalSeconds = 5;
  static constexpr int kKeepaliveCount = 3;

  // The longest connection string (UTF-16 characters) the driver call can take
  // whole; OpenEx refuses a longer one instead of handing over a prefix.
  static constexpr size_t kMaxConnectionStringCharacters = std::numeric_limits<SQLSMALLINT>::max();

  Database();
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

  // Seconds each later statement may run (0: no limit); kQueryTimeoutSeconds
  // until set.
  void SetQueryTimeout(SQLULEN seconds) { queryTimeout_ = seconds; }
  SQLULEN QueryTimeout() const { return queryTimeout_; }

  // Runs one driver call of a statement on this connection. When the server
  // does not answer within the query timeout and the grace, the connection is
  // given up and DBException is thrown after the call returned.
  template <typename Call>
  SQLRETURN Watched(Call&& call) {
    const std::uint64_t ticket = BeginWatch();
    const SQLRETURN rc = call();
    EndWatch(ticket);
    return rc;
  }

 private:
  std::uint64_t BeginWatch();
  void EndWatch(std::uint64_t ticket);

  SQLHDBC connection_ = SQL_NULL_HDBC;
  SQLULEN queryTimeout_ = kQueryTimeoutSeconds;
  std::unique_ptr<StallGuard> guard_;  // none when the connection's socket is unknown
};

}  // namespace platform::odbc
