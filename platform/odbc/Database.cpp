/*
 * Opens and closes one ODBC connection and watches its calls for a server that stops answering.
 * OpenEx puts the connection string in canonical form, sets the login timeout and read-only mode,
 * and connects under a process-wide lock while noting which sockets are new. If exactly one new
 * socket reaches the server's port, a StallGuard is made for it. Watched runs each call between
 * BeginWatch and EndWatch, which arm the guard for the query timeout plus the grace and throw when
 * it fired.
 */
#include "platform/odbc/Database.h"

#include <sqlext.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <mutex>
#include <string>

#include "platform/odbc/ConnectionSocket.h"
#include "platform/odbc/ConnectionString.h"
#include "platform/odbc/Diagnostics.h"
#include "platform/odbc/StallGuard.h"
#include "platform/odbc/Utf16.h"

namespace platform::odbc {
namespace {

// The process-wide ODBC environment, made once on first use.
SQLHENV Environment() {
  // A function-local static is initialised once, even across threads; if the lambda throws, the
  // next call tries again.
  static const SQLHENV environment = [] {
    SQLHENV env = SQL_NULL_HENV;
    if (!Succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) {
      throw DBException(SQL_ERROR, "The ODBC driver manager cannot allocate an environment", "");
    }
    // ODBC requires the version attribute on the environment before any connection handle is
    // allocated from it.
    Check(SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
          SQL_HANDLE_ENV, env);
    return env;
  }();
  return environment;
}

// Connects one at a time, so the socket that appears during a connect is its own.
std::mutex& ConnectMutex() {
  static std::mutex mutex;
  return mutex;
}

// The server's TCP port named in a canonical connection string, or -1.
int ServerPort(const std::string& canonical) {
  std::string port = ConnectionStringValue(canonical, "Port");
  if (port.empty()) {
    const std::string server = ConnectionStringValue(canonical, "SERVER");
    // With no Port key, the port is taken after the last comma of "SERVER=host,port". Requiring
    // from_chars to reach the end rejects "1433x"; an empty port gives -1.
    if (const size_t comma = server.rfind(','); comma != std::string::npos) port = server.substr(comma + 1);
  }
  int value = -1;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
  return error == std::errc() && end == port.data() + port.size() ? value : -1;
}

}  // namespace

Database::Database() = default;

Database::~Database() { Close(); }

bool Database::OpenEx(const std::string& connect) {
  Close();
  const SQLHENV env = Environment();
  SQLHDBC dbc = SQL_NULL_HDBC;
  Check(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc), SQL_HANDLE_ENV, env);
  const std::string canonical = CanonicalConnectionString(connect);
  // Each failure hands the password to MakeException. fail also frees the connection handle, so
  // every throw after allocation releases it.
  const std::string password = ConnectionStringValue(canonical, "PWD");
  const auto fail = [&](SQLRETURN rc) {
    DBException error = MakeException(rc, SQL_HANDLE_DBC, dbc, password);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    return error;
  };
  SQLRETURN rc =
      SQLSetConnectAttrW(dbc, SQL_ATTR_LOGIN_TIMEOUT,
                         reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(kLoginTimeoutSeconds)), 0);
  if (Succeeded(rc)) {
    rc = SQLSetConnectAttrW(dbc, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
  }
  if (!Succeeded(rc)) throw fail(rc);

  WideString wide = ToWide(canonical);
  if (wide.size() > kMaxConnectionStringCharacters) {
    // The driver call takes the length as a 16-bit count: a longer string would
    // reach the driver cut short, without the options at its end (TLS among them).
    std::fill(wide.begin(), wide.end(), SQLWCHAR{0});
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    throw DBException(
        SQL_ERROR,
        "The connection string is too long for the ODBC driver: " + std::to_string(wide.size()) +
            " characters, at most " + std::to_string(kMaxConnectionStringCharacters),
        "");
  }
  SQLWCHAR out[1024];
  SQLSMALLINT outLength = 0;
  // The lock is held across the snapshot, the connect and Find, so a socket opened by another
  // thread's connect cannot be counted as this one.
  std::unique_lock connecting(ConnectMutex());
  const SocketInodes before = OpenSocketInodes();
  rc = SQLDriverConnectW(dbc, nullptr, wide.data(), static_cast<SQLSMALLINT>(wide.size()), out,
                         static_cast<SQLSMALLINT>(std::size(out)), &outLength, SQL_DRIVER_NOPROMPT);
  const ConnectionSocket socket =
      Succeeded(rc) ? ConnectionSocket::Find(before, ServerPort(canonical)) : ConnectionSocket();
  connecting.unlock();
  // The completed string echoes the password: wipe both copies at once.
  std::fill(std::begin(out), std::end(out), SQLWCHAR{0});
  std::fill(wide.begin(), wide.end(), SQLWCHAR{0});
  // SQL_NO_DATA means the driver ended with neither a connection nor an error, so OpenEx returns
  // false.
  if (rc == SQL_NO_DATA) {
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    return false;
  }
  if (!Succeeded(rc)) throw fail(rc);
  connection_ = dbc;
  if (socket.Known()) guard_ = std::make_unique<StallGuard>(socket);
  return true;
}

void Database::Close() {
  if (connection_ == SQL_NULL_HDBC) return;
  // The guard is released before the disconnect, so it cannot shut the socket down during
  // teardown.
  guard_.reset();
  SQLDisconnect(connection_);
  SQLFreeHandle(SQL_HANDLE_DBC, connection_);
  connection_ = SQL_NULL_HDBC;
}

std::uint64_t Database::BeginWatch() {
  // Without a guard, or with timeout 0, the ticket is 0, which EndWatch ignores.
  if (!guard_ || queryTimeout_ == 0) return 0;
  // With the default timeout, the guard waits 15 + 3 = 18 seconds.
  return guard_->Begin(std::chrono::seconds(queryTimeout_ + kStallGraceSeconds));
}

void Database::EndWatch(std::uint64_t ticket) {
  // A true result from End makes the call throw after it has returned, with SQL state HYT00.
  if (ticket == 0 || !guard_->End(ticket)) return;
  throw DBException(SQL_ERROR,
                    "The server did not answer within " + std::to_string(queryTimeout_ + kStallGraceSeconds) +
                        " s: the connection was given up",
                    "State:HYT00,Native:0,Origin:\n");
}

}  // namespace platform::odbc
