// Statement timeouts and keepalives, against the live sample catalogue through
// a proxy that can stall like a server that stops answering.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>

#include "dbaccess/CindralDBAccess.h"
#include "dbaccess/testing/LiveCatalogue.h"
#include "dbaccess/tests/StallingProxy.h"
#include "platform/odbc/ConnectionSocket.h"
#include "platform/odbc/Database.h"
#include "platform/odbc/Recordset.h"

using namespace CindralLib;
using CindralLib::testing::LiveCatalogue;
using CindralLib::testing::StallingProxy;
using platform::odbc::Database;

namespace {

// Routes the live catalogue's connection through a StallingProxy, so a test can make the server
// stop answering whenever it chooses; a skipped catalogue gets no proxy.
class StalledServer : public LiveCatalogue {
 protected:
  void SetUp() override {
    LiveCatalogue::SetUp();
    if (IsSkipped()) return;
    // The upstream port is the text after the last comma of the live server setting, which must
    // end in ",<port>"; the proxy then forwards to that port on loopback.
    proxy_ = std::make_unique<StallingProxy>(std::stoi(live_.server.substr(live_.server.rfind(',') + 1)));
    DBConnectionSettings settings = live_;
    settings.server = proxy_->Server();
    // The settings given to UseSettings point at the proxy's loopback address instead of the real
    // server.
    UseSettings(settings);
  }
  void TearDown() override {
    // The proxy goes first, so its thread is joined and its sockets are closed before the
    // catalogue's own teardown runs.
    proxy_.reset();
    LiveCatalogue::TearDown();
  }

  std::unique_ptr<StallingProxy> proxy_;
};

// Returns the option as an int; the value stays -1 when getsockopt fails.
int SocketOption(int descriptor, int level, int name) {
  int value = -1;
  socklen_t length = sizeof value;
  getsockopt(descriptor, level, name, &value, &length);
  return value;
}

// The connection's socket is found by the proxy's port, and its keepalive options must equal the
// Database constants.
TEST_F(StalledServer, ConnectionHasItsKeepalives) {
  CCindralDBAccess db;
  ASSERT_EQ(db.Connect(), DBRESULT_OK);
  const auto socket = platform::odbc::ConnectionSocket::Find({}, proxy_->Port());
  ASSERT_TRUE(socket.Known());
  EXPECT_EQ(SocketOption(socket.Descriptor(), SOL_SOCKET, SO_KEEPALIVE), 1);
  EXPECT_EQ(SocketOption(socket.Descriptor(), IPPROTO_TCP, TCP_KEEPIDLE), Database::kKeepaliveIdleSeconds);
  EXPECT_EQ(SocketOption(socket.Descriptor(), IPPROTO_TCP, TCP_KEEPINTVL),
            Database::kKeepaliveIntervalSeconds);
  EXPECT_EQ(SocketOption(socket.Descriptor(), IPPROTO_TCP, TCP_KEEPCNT), Database::kKeepaliveCount);
}

// With a 1 s statement timeout, a query sent after the proxy stalls must fail with CANNOTCONNECT
// no sooner than the timeout plus the stall grace, and less than 3 s after that.
TEST_F(StalledServer, QueryFailsWithinItsTimeoutAndTheGraceInsteadOfWaitingForever) {
  CCindralDBAccess db;
  ASSERT_EQ(db.Connect(), DBRESULT_OK);
  EXPECT_EQ(db.Database().QueryTimeout(), Database::kQueryTimeoutSeconds);
  // A 1 s timeout keeps the test short; the wait bounds below are built on this 1.
  db.Database().SetQueryTimeout(1);
  int count = -1;
  ASSERT_EQ(db.GetToolCount("", count), DBRESULT_OK);
  // The first query goes through the proxy before the stall and must succeed; 644 is the expected
  // count of the sample catalogue.
  EXPECT_EQ(count, 644);

  proxy_->Stall();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(db.GetToolCount("where DIA > 1", count), CANNOTCONNECT);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::seconds(1 + Database::kStallGraceSeconds));
  EXPECT_LT(waited, std::chrono::seconds(1 + Database::kStallGraceSeconds + 3));
  // The failed call leaves the earlier count in place.
  EXPECT_EQ(count, 644);
  EXPECT_NE(db.GetLastErrorText().find("did not answer within 4 s"), std::string::npos)
      << db.GetLastErrorText();
  // HYT00 is the ODBC SQLSTATE for an expired timeout.
  EXPECT_NE(db.GetLastErrorState().find("State:HYT00"), std::string::npos) << db.GetLastErrorState();

  // The connection is given up: later calls fail at once.
  ToolList tools;
  const auto later = std::chrono::steady_clock::now();
  // Once the connection has been given up, the next call must fail in under a second and leave the
  // list empty.
  EXPECT_EQ(db.SearchTools("", "", tools), CANNOTCONNECT);
  EXPECT_LT(std::chrono::steady_clock::now() - later, std::chrono::seconds(1));
  EXPECT_TRUE(tools.empty());
}

// A statement that runs past its 1 s timeout must fail with SQLEXECERROR. Afterwards the same
// connection must still answer GetWorkList, with the 17 expected entries.
TEST_F(StalledServer, SlowStatementIsStoppedByTheServerAndTheConnectionStaysUsable) {
  CCindralDBAccess db;
  ASSERT_EQ(db.Connect(), DBRESULT_OK);
  db.Database().SetQueryTimeout(1);
  platform::odbc::Recordset recordset(db.Database());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(db.OpenRecordset("select pg_sleep(30)", recordset), SQLEXECERROR);
  // Finishing before the stall grace could run out shows the failure comes from the statement's
  // cancellation and not from the give-up path.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1 + Database::kStallGraceSeconds));
  // 57014 is the PostgreSQL SQLSTATE for a cancelled query.
  EXPECT_NE(db.GetLastErrorState().find("State:57014"), std::string::npos) << db.GetLastErrorState();
  WorkMap works;
  EXPECT_EQ(db.GetWorkList(works), DBRESULT_OK);
  EXPECT_EQ(works.size(), 17u);
}

}  // namespace
