/*
 * Tests the settings file that Connect reads: how Load parses or rejects its key=value lines, how
 * the environment variable picks the path, how FormatConnectionString builds the driver string,
 * and what CCindralDBAccess does when the file fails or nothing is connected. The SettingsFile
 * fixture rewrites a single file of the expected name in a temporary folder, so each Write
 * replaces the text before it.
 */
#include "dbaccess/DBConnectionSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dbaccess/CindralDBAccess.h"
#include "platform/odbc/Recordset.h"
#include "platform/testing/TemporaryFolder.h"

using namespace CindralLib;

namespace {

class SettingsFile : public ::testing::Test {
 protected:
  std::string Write(const std::string& text) {
    const std::string path = (folder.Path() / DBConnectionSettings::kFileName).string();
    std::ofstream(path) << text;
    return path;
  }

  const platform::testing::TemporaryFolder folder{"cindral-settings"};
};

// Keys match in any case and the spaces around them are trimmed, comment and blank lines are
// skipped, and only the first '=' splits, so the password keeps "a=b c". A server with no port
// gets ",1433", and a relative certificate path is resolved against the file's folder.
TEST_F(SettingsFile, ReadsEveryKeyAndFillsTheDefaults) {
  const auto settings = DBConnectionSettings::Load(
      Write("# catalogue\n\n Driver = {PostgreSQL Unicode}\nserver=db.local\nuser=reader\npassword=a=b c\n"
            "servercertificate=server.crt\n"));
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->driver, "{PostgreSQL Unicode}");
  EXPECT_EQ(settings->server, "db.local,1433");
  EXPECT_EQ(settings->user, "reader");
  EXPECT_EQ(settings->password, "a=b c");
  EXPECT_EQ(settings->serverCertificate, (folder.Path() / "server.crt").string());

  // An empty user and password are accepted, while the driver and the certificate take their
  // defaults.
  const auto minimal = DBConnectionSettings::Load(Write("server=10.0.0.5,1500\nuser=\npassword=\n"));
  ASSERT_TRUE(minimal);
  EXPECT_EQ(minimal->driver, "{SQL Server Native Client 11.0}");
  EXPECT_EQ(minimal->server, "10.0.0.5,1500");
  EXPECT_EQ(minimal->serverCertificate, "");
}

TEST_F(SettingsFile, RejectsMalformedFiles) {
  const char* cases[] = {
      "",
      "server=h\nuser=u\n",                         // no password line
      "user=u\npassword=p\n",                       // no server
      "server=h\nuser=u\npassword=p\nport=1\n",     // unknown key
      "server=h\nuser=u\npassword=p\nuser=v\n",     // repeated key
      "server=h\nuser=u\npassword=p\njust text\n",  // not key=value
  };
  for (const char* text : cases) {
    EXPECT_FALSE(DBConnectionSettings::Load(Write(text))) << text;
  }
  // A missing file, or a path that names a folder, fails just like a malformed one.
  EXPECT_FALSE(DBConnectionSettings::Load((folder.Path() / "absent.ini").string()));
  EXPECT_FALSE(DBConnectionSettings::Load(folder.Path().string()));
}

TEST_F(SettingsFile, EnvironmentVariableNamesTheFile) {
  setenv(DBConnectionSettings::kPathVariable, "/some/where.ini", 1);
  EXPECT_EQ(DBConnectionSettings::Path(), "/some/where.ini");
  unsetenv(DBConnectionSettings::kPathVariable);
  // With the variable unset, Path falls back to a default path whose file name is kFileName.
  EXPECT_EQ(std::filesystem::path(DBConnectionSettings::Path()).filename(), DBConnectionSettings::kFileName);
}

TEST_F(SettingsFile, ConnectionStringKeepsAllSixPartsWhenUserAndPasswordAreEmpty) {
  DBConnectionSettings settings;
  settings.server = "h,1433";
  // UID and PWD stay in the string even when they are empty.
  EXPECT_EQ(CCindralDBAccess::FormatConnectionString(settings),
            "Driver={SQL Server Native Client 11.0}; SERVER=h,1433; DATABASE=cindral; UID=; PWD=; "
            "Trusted_Connection=no; Encrypt=yes;");
  // A password containing ';' is wrapped in braces so it cannot end its part early, and
  // ServerCertificate is appended only when it is set.
  settings.password = "x;y";
  settings.serverCertificate = "/c/server.crt";
  EXPECT_EQ(CCindralDBAccess::FormatConnectionString(settings),
            "Driver={SQL Server Native Client 11.0}; SERVER=h,1433; DATABASE=cindral; UID=; PWD={x;y}; "
            "Trusted_Connection=no; Encrypt=yes; ServerCertificate=/c/server.crt;");
}

TEST_F(SettingsFile, MissingOrMalformedFileFailsConnectWithoutTouchingTheLastError) {
  for (const std::string& path : {(folder.Path() / "absent.ini").string(), Write("nonsense\n")}) {
    setenv(DBConnectionSettings::kPathVariable, path.c_str(), 1);
    CCindralDBAccess db;
    EXPECT_EQ(db.Connect(), CANNOTCONNECT) << path;
    EXPECT_FALSE(db.IsOpen());
    // The settings fail before any driver call, so the last-error code stays 0.
    EXPECT_EQ(db.GetLastErrorCode(), 0);
  }
}

// On an object that was never connected, every call returns CANNOTCONNECT and leaves its outputs
// as they were: tools keeps its one entry and count stays 42. The work table names need no
// connection.
TEST(CCindralDBAccessUnconnected, EveryOperationReturnsOneAndTouchesNothing) {
  CCindralDBAccess db;
  db.Close();  // never connected: nothing to do
  ToolList tools(1);
  MakerMap makers{{1, {}}};
  WorkMap works;
  CuttingConditionMap conditions;
  int count = 42;
  platform::odbc::Recordset recordset(db.Database());
  EXPECT_EQ(db.OpenRecordset("select 1", recordset), CANNOTCONNECT);
  EXPECT_FALSE(recordset.IsOpen());
  EXPECT_EQ(db.SearchTools("", "", tools), CANNOTCONNECT);
  EXPECT_EQ(db.GetToolCount("", count), CANNOTCONNECT);
  EXPECT_EQ(db.GetMakerList(makers), CANNOTCONNECT);
  EXPECT_EQ(db.GetWorkList(works), CANNOTCONNECT);
  EXPECT_EQ(db.GetToolAdaptation("T1", conditions), CANNOTCONNECT);
  EXPECT_EQ(tools.size(), 1u);
  EXPECT_EQ(makers.size(), 1u);
  EXPECT_TRUE(works.empty() && conditions.empty());
  EXPECT_EQ(count, 42);
  EXPECT_EQ(db.GetLastErrorCode(), 0);
  EXPECT_EQ(db.GetLastErrorText(), "");
  EXPECT_EQ(db.GetLastErrorState(), "");
  EXPECT_EQ(db.GetWorkTableNames().size(), 17u);
  // Index 13 holds the table of kWorkMaterials[12], one place later than in that array.
  EXPECT_EQ(db.GetWorkTableNames().at(13), "WORK_ALMINIUM");
}

}  // namespace
