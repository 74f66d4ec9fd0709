// What the catalogue's read-only login can do through the programs' connection:
// read, and nothing else, even in a transaction it opened for writing; and a
// search condition cannot add a statement of its own.
#include <gtest/gtest.h>

#include "dbaccess/CindralDBAccess.h"
#include "dbaccess/testing/LiveCatalogue.h"
#include "platform/odbc/Recordset.h"

using namespace CindralLib;
using CindralLib::testing::LiveCatalogue;

namespace {

class ReaderLogin : public LiveCatalogue {
 protected:
  void SetUp() override {
    LiveCatalogue::SetUp();
    if (IsSkipped()) return;
    ASSERT_EQ(db_.Connect(), DBRESULT_OK);
  }

  // The first column of the first row of `sql`, or "failed".
  std::string Value(const std::string& sql) {
    platform::odbc::Recordset recordset(db_.Database());
    if (db_.OpenRecordset(sql, recordset) != DBRESULT_OK) return "failed";
    std::string value;
    if (!recordset.IsEOF()) recordset.GetFieldValue(0, value);
    return value;
  }

  CCindralDBAccess db_;
};

TEST_F(ReaderLogin, StackedStatementInAConditionIsRefusedAndNothingOfItRuns) {
  const char* conditions[] = {
      "where 1=0; commit; begin read write; set application_name = 'stacked'",
      "where NAME = 'a'';'; set application_name = 'stacked'",
      "where 1=0 -- '\n; set application_name = 'stacked' --'",
      "where NAME = $$x$$; set application_name = 'stacked'",
  };
  for (const char* condition : conditions) {
    int count = 42;
    EXPECT_EQ(db_.GetToolCount(condition, count), CANNOTCONNECT) << condition;
    EXPECT_EQ(count, 42);
    EXPECT_NE(db_.GetLastErrorText().find("Only one statement runs per call"), std::string::npos)
        << db_.GetLastErrorText();
    ToolList tools;
    EXPECT_EQ(db_.SearchTools("", condition, tools), CANNOTCONNECT) << condition;
    EXPECT_TRUE(tools.empty());
  }
  EXPECT_NE(Value("select current_setting('application_name')"), "stacked");
  EXPECT_EQ(Value("select current_setting('transaction_read_only')"), "on");
  int count = -1;
  EXPECT_EQ(db_.GetToolCount("where NAME like '%;%'", count), DBRESULT_OK);  // a ';' searched for
  EXPECT_EQ(count, 0);
}

TEST_F(ReaderLogin, MayOnlyReadEvenInAReadWriteTransaction) {
  const char* writes[] = {
      "insert into MAKER (MANUFACTURER) values (99)",
      "update TOOL_ATTRIBUTE set STATUS = 2",
      "delete from WORK",
      "truncate WORK_RESIN",
      "lock table MAKER in exclusive mode",
      "alter table MAKER add column SCRATCH integer",
      "create index on MAKER (NAME_EN)",
      "comment on table MAKER is 'scratch'",
      "create table SCRATCH (A integer)",
      "create view SCRATCH as select 1 as A",
      "create sequence SCRATCH",
      "create type SCRATCH as (A integer)",
      "create function SCRATCH() returns integer language sql as 'select 1'",
      "create schema SCRATCH",
      "create publication SCRATCH",
      "create temp table SCRATCH (A integer)",
      "select lo_create(0)",
      "select lo_creat(-1)",
      "select lo_from_bytea(0, 'x')",
      "select lo_import('/etc/hostname')",
      "copy (select 1) to '/tmp/cindral-reader-copy'",
  };
  for (const char* write : writes) {
    ASSERT_NE(Value("begin read write"), "failed");
    ASSERT_EQ(Value("select current_setting('transaction_read_only')"), "off");
    platform::odbc::Recordset recordset(db_.Database());
    EXPECT_EQ(db_.OpenRecordset(write, recordset), SQLEXECERROR) << write;
    EXPECT_NE(db_.GetLastErrorState().find("State:42501"), std::string::npos)
        << write << ": " << db_.GetLastErrorText();
    ASSERT_NE(Value("rollback"), "failed");
  }
  EXPECT_EQ(Value("select count(*) from pg_largeobject_metadata"), "0");
  MakerMap makers;
  EXPECT_EQ(db_.GetMakerList(makers), DBRESULT_OK);
  EXPECT_EQ(makers.size(), 9u);
}

}  // namespace
