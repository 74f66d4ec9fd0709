// The connection, its result codes and its last-error members, against the
// live sample catalogue through the real driver manager and driver.
#include "dbaccess/CindralDBAccess.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>

#include "dbaccess/testing/LiveCatalogue.h"
#include "platform/odbc/ConnectionString.h"
#include "platform/odbc/DBException.h"
#include "platform/odbc/Database.h"
#include "platform/odbc/Recordset.h"

using namespace CindralLib;
using CindralLib::testing::LiveCatalogue;

namespace {

// A loopback TCP socket that listens but never answers, or (closed) a port
// where nothing listens.
class Listener {
 public:
  Listener() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd_, 1) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ADD_FAILURE() << "cannot listen on the loopback address";
    }
    port_ = ntohs(address.sin_port);
  }
  ~Listener() { Close(); }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }
  std::string Server() const { return "127.0.0.1," + std::to_string(port_); }

 private:
  int fd_;
  int port_ = 0;
};

using CCindralDBAccessLive = LiveCatalogue;

// Close must leave the object reusable: after it a query reports CANNOTCONNECT, and a second
// Connect brings back both the queries and a zero last-error code.
TEST_F(CCindralDBAccessLive, ConnectsClosesAndConnectsAgain) {
  CCindralDBAccess db;
  ASSERT_EQ(db.Connect(), DBRESULT_OK);
  EXPECT_TRUE(db.IsOpen());
  db.Close();
  EXPECT_FALSE(db.IsOpen());
  MakerMap makers;
  EXPECT_EQ(db.GetMakerList(makers), CANNOTCONNECT);
  EXPECT_EQ(db.Connect(), DBRESULT_OK);
  EXPECT_EQ(db.GetMakerList(makers), DBRESULT_OK);
  EXPECT_EQ(db.GetLastErrorCode(), 0);
}

// Each case copies the live settings and spoils one field, and UseSettings writes that copy to the
// file the settings variable names, so Connect reads it; the expected state only has to appear
// somewhere in GetLastErrorState.
TEST_F(CCindralDBAccessLive, FailedConnectsReturnOneAndKeepTheDriversErrorWithoutThePassword) {
  Listener closed;
  closed.Close();
  // Built from the first six characters of the real password, so it differs from that password yet
  // shares part of it; the loop below checks that neither one shows up in the error texts.
  const std::string wrongPassword = "wrong-" + live_.password.substr(0, 6) + "-secret";
  const struct {
    const char* name;
    DBConnectionSettings settings;
    const char* state;  // the diagnostic state the driver reports
  } cases[] = {
      {"wrong password",
       [&] {
         auto s = live_;
         s.password = wrongPassword;
         return s;
       }(),
       "State:08001"},
      {"unknown login",
       [&] {
         auto s = live_;
         s.user = "nobody";
         return s;
       }(),
       "State:08001"},
      {"nothing listens",
       [&] {
         auto s = live_;
         // closed was shut above, so nothing listens on this port and the connection is refused
         // rather than left waiting.
         s.server = closed.Server();
         return s;
       }(),
       "State:08001"},
      {"driver not installed",
       [&] {
         auto s = live_;
         s.driver = "{No Such Driver 9}";
         return s;
       }(),
       "State:01000"},
      {"server certificate not trusted",
       [&] {
         auto s = live_;
         s.serverCertificate = "/etc/ssl/certs/ca-certificates.crt";
         return s;
       }(),
       "State:08001"},
      {"driver setting missing its closing brace",
       [&] {
         auto s = live_;
         // Without its closing brace the driver name is not one the manager knows, so this fails
         // with the same 01000 state as the uninstalled driver.
         s.driver = "{PostgreSQL Unicode";
         return s;
       }(),
       "State:01000"},
  };
  // A fresh object for each case, so the error found can only come from that case's Connect.
  for (const auto& c : cases) {
    UseSettings(c.settings);
    CCindralDBAccess db;
    EXPECT_EQ(db.Connect(), CANNOTCONNECT) << c.name;
    EXPECT_FALSE(db.IsOpen()) << c.name;
    EXPECT_NE(db.GetLastErrorCode(), 0) << c.name;
    EXPECT_FALSE(db.GetLastErrorText().empty()) << c.name;
    EXPECT_NE(db.GetLastErrorState().find(c.state), std::string::npos)
        << c.name << ": " << db.GetLastErrorState();
    // Both the spoiled password and the real one are searched for, in the text and in the state.
    for (const std::string& secret : {c.settings.password, live_.password}) {
      EXPECT_EQ(db.GetLastErrorText().find(secret), std::string::npos) << c.name;
      EXPECT_EQ(db.GetLastErrorState().find(secret), std::string::npos) << c.name;
    }
    // PWD is the key FormatConnectionString writes for the password; its absence shows the
    // connection string was not copied into the message.
    EXPECT_EQ(db.GetLastErrorText().find("PWD"), std::string::npos) << c.name;
  }
}

// The canonical connection string of `settings`, as the driver call gets it.
std::string CanonicalOf(const DBConnectionSettings& settings) {
  // Both halves of the length test below size their padding with it, so they measure exactly what
  // the driver call would receive.
  return platform::odbc::CanonicalConnectionString(CCindralDBAccess::FormatConnectionString(settings));
}

TEST_F(CCindralDBAccessLive, ConnectionStringTooLongForTheDriverCallIsRefusedNotCut) {
  // A certificate path long enough that a 16-bit length would wrap to the end
  // of the password: the prefix would log in without verifying the server.
  DBConnectionSettings settings = live_;
  settings.serverCertificate = "/c";
  const std::string canonical = CanonicalOf(settings);
  // prefix counts the characters up to and including the ';' before SSLmode, which is all a 16-bit
  // wrap would leave.
  const size_t prefix = canonical.find(";SSLmode=") + 1;
  // Pads the canonical length to exactly 65536 + prefix: with a 200-character string and prefix
  // 150, 65486 'c's are added, giving 65686, and 65686 % 65536 = 150; the assertion checks that
  // each 'c' lengthened the canonical string by one.
  settings.serverCertificate += std::string(65536 + prefix - canonical.size(), 'c');
  ASSERT_EQ(CanonicalOf(settings).size() % 65536, prefix);
  UseSettings(settings);
  CCindralDBAccess db;
  EXPECT_EQ(db.Connect(), CANNOTCONNECT);
  EXPECT_FALSE(db.IsOpen());
  // Connect must refuse with its own message rather than pass on a cut string, and that message
  // must not contain the password.
  EXPECT_NE(db.GetLastErrorText().find("connection string is too long"), std::string::npos)
      << db.GetLastErrorText().substr(0, 200);
  EXPECT_EQ(db.GetLastErrorText().find(live_.password), std::string::npos);

  // The longest string the call takes reaches the driver whole: it reads the
  // certificate option at the very end and fails on the missing file.
  settings.serverCertificate = "/c";
  // Pads to exactly kMaxConnectionStringCharacters, the boundary length that must still be passed
  // on.
  settings.serverCertificate += std::string(
      platform::odbc::Database::kMaxConnectionStringCharacters - CanonicalOf(settings).size(), 'c');
  ASSERT_EQ(CanonicalOf(settings).size(), platform::odbc::Database::kMaxConnectionStringCharacters);
  UseSettings(settings);
  CCindralDBAccess longest;
  EXPECT_EQ(longest.Connect(), CANNOTCONNECT);
  // The missing-file error shows the driver read the certificate option at the very tail, so
  // nothing was cut.
  EXPECT_NE(longest.GetLastErrorText().find("root certificate file"), std::string::npos)
      << longest.GetLastErrorText().substr(0, 200);
}

// silent keeps listening for the whole test, so the kernel takes the TCP connection but no reply
// ever comes, and Connect can end only through the driver's login timeout.
TEST_F(CCindralDBAccessLive, ServerThatNeverAnswersFailsConnectAfterTheLoginTimeout) {
  Listener silent;
  DBConnectionSettings settings = live_;
  settings.server = silent.Server();
  UseSettings(settings);
  CCindralDBAccess db;
  EXPECT_EQ(db.Connect(), CANNOTCONNECT);
  EXPECT_NE(db.GetLastErrorText().find("timeout"), std::string::npos) << db.GetLastErrorText();
}

// The last-error members keep this object's latest failure: later successes on the same object
// leave them unchanged, and a second object keeps its own code, which stays zero.
TEST_F(CCindralDBAccessLive, RejectedStatementKeepsItsErrorThroughLaterSuccesses) {
  CCindralDBAccess db;
  ASSERT_EQ(db.Connect(), DBRESULT_OK);
  platform::odbc::Recordset recordset(db.Database());
  EXPECT_EQ(db.OpenRecordset("select * from NO_SUCH_TABLE", recordset), SQLEXECERROR);
  EXPECT_FALSE(recordset.IsOpen());
  const int code = db.GetLastErrorCode();
  const std::string text = db.GetLastErrorText();
  const std::string state = db.GetLastErrorState();
  EXPECT_NE(code, 0);
  // Lower case, because the server folds the unquoted table name before it reports it.
  EXPECT_NE(text.find("no_such_table"), std::string::npos) << text;
  EXPECT_NE(state.find("State:42P01"), std::string::npos) << state;

  CCindralDBAccess other;
  EXPECT_EQ(other.Connect(), DBRESULT_OK);
  WorkMap works;
  // A list query and a plain select both succeed on db between the failure and the checks below.
  EXPECT_EQ(db.GetWorkList(works), DBRESULT_OK);
  EXPECT_EQ(db.OpenRecordset("select 1 as ONE", recordset), DBRESULT_OK);
  recordset.Close();
  EXPECT_EQ(db.GetLastErrorCode(), code);
  EXPECT_EQ(db.GetLastErrorText(), text);
  EXPECT_EQ(db.GetLastErrorState(), state);
  EXPECT_EQ(other.GetLastErrorCode(), 0);
}

// The connection itself is read-only: each write fails with state 25006, and afterwards the maker
// table still returns its nine rows.
TEST_F(CCindralDBAccessLive, WritesAreRefusedByTheReadOnlyConnection) {
  CCindralDBAccess db;
  ASSERT_EQ(db.Connect(), DBRESULT_OK);
  for (const char* sql : {"create temp table SCRATCH (A integer)", "delete from MAKER",
                          "update TOOL_ATTRIBUTE set STATUS = 2"}) {
    platform::odbc::Recordset recordset(db.Database());
    EXPECT_EQ(db.OpenRecordset(sql, recordset), SQLEXECERROR) << sql;
    EXPECT_NE(db.GetLastErrorState().find("State:25006"), std::string::npos) << sql << db.GetLastErrorState();
  }
  MakerMap makers;
  EXPECT_EQ(db.GetMakerList(makers), DBRESULT_OK);
  EXPECT_EQ(makers.size(), 9u);
}

TEST_F(CCindralDBAccessLive, TheDriverLeavesNoLogFileBehind) {
  {
    CCindralDBAccess db;
    ASSERT_EQ(db.Connect(), DBRESULT_OK);
    WorkMap works;
    EXPECT_EQ(db.GetWorkList(works), DBRESULT_OK);
  }
  // The driver names its logs "psqlodbc_<program>_<user><pid>.log" in /tmp.
  const std::string tail = std::to_string(getpid()) + ".log";
  for (const auto& entry : std::filesystem::directory_iterator("/tmp")) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("psqlodbc_") || !name.ends_with(tail)) continue;
    // Index of the character just before the pid digits. A digit there means the pid is only the
    // tail of a longer pid, as with pid 123 and psqlodbc_x_u4123.log, so only a non-digit marks a
    // log of this process.
    const size_t before = name.size() - tail.size() - 1;
    if (!std::isdigit(static_cast<unsigned char>(name[before]))) ADD_FAILURE() << "driver log " << name;
  }
}

// Name lookups ignore case and, when two columns are NAME and name, return the first; NULL is read
// as an empty string, and the decimal comes back as text with its scale of three.
TEST_F(CCindralDBAccessLive, RecordsetReadsColumnsByNameInAnyCaseAndNullAsEmpty) {
  CCindralDBAccess db;
  ASSERT_EQ(db.Connect(), DBRESULT_OK);
  platform::odbc::Recordset recordset(db.Database());
  ASSERT_EQ(db.OpenRecordset("select 'first' as NAME, null as EMPTY, 'second' as name, 7.250 as DIA, "
                             "repeat('長', 700) as LONG_TEXT",
                             recordset),
            DBRESULT_OK);
  std::string value = "stale";
  // value starts as "stale", so the NULL read below must actively clear it.
  recordset.GetFieldValue("Name", value);
  EXPECT_EQ(value, "first");
  recordset.GetFieldValue("empty", value);
  EXPECT_EQ(value, "");
  recordset.GetFieldValue("DIA", value);
  EXPECT_EQ(value, "7.250");
  recordset.GetFieldValue("NAME", value);
  EXPECT_EQ(value, "first");
  // 700 characters, more than one read part of 511, so the parts must be joined; in UTF-8 each
  // takes three bytes.
  recordset.GetFieldValue("LONG_TEXT", value);
  std::string expected;
  for (int i = 0; i < 700; ++i) expected += "長";
  EXPECT_EQ(value, expected);
  // An unknown name throws rather than leaving value as it was.
  EXPECT_THROW(recordset.GetFieldValue("NO_SUCH_COLUMN", value), platform::odbc::DBException);
  // The select yields a single row, so one MoveNext reaches EOF.
  recordset.MoveNext();
  EXPECT_TRUE(recordset.IsEOF());
}

TEST_F(CCindralDBAccessLive, CharacterOutsideTheBasicPlaneSurvivesWhereTheTextIsReadInParts) {
  // Texts are read in parts of 511 UTF-16 characters: the pair of a character
  // such as U+1F527 may straddle the end of a part.
  CCindralDBAccess db;
  ASSERT_EQ(db.Connect(), DBRESULT_OK);
  // The parts are [0, 511) and [511, 1022), and the pair starts at index before: 510 and 1021
  // split it across a boundary, while 509, 511 and 1022 put it just inside a part or at the start
  // of one.
  for (const int before : {509, 510, 511, 1021, 1022}) {
    platform::odbc::Recordset recordset(db.Database());
    ASSERT_EQ(db.OpenRecordset("select repeat('a', " + std::to_string(before) +
                                   ") || '\U0001F527' || repeat('b', 600) as LONG_TEXT",
                               recordset),
              DBRESULT_OK);
    std::string value;
    recordset.GetFieldValue("LONG_TEXT", value);
    // Compared in UTF-8, where the character takes four bytes.
    EXPECT_EQ(value, std::string(static_cast<size_t>(before), 'a') + "\U0001F527" + std::string(600, 'b'))
        << before;
  }
}

}  // namespace
