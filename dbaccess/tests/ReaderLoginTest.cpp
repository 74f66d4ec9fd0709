// What the catalogue's read-only login can do through the programs' connection:
// read, and nothing else, even in a transaction it opened for writing, nor act on
// the server or another session; and a search condition can neither add a
// statement of its own nor silence what follows it.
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

  // The first column of the first row of `sql` on `db`, or "failed".
  static std::string ValueOn(CCindralDBAccess& db, const std::string& sql) {
    platform::odbc::Recordset recordset(db.Database());
    if (db.OpenRecordset(sql, recordset) != DBRESULT_OK) return "failed";
    std::string value;
    if (!recordset.IsEOF()) recordset.GetFieldValue(0, value);
    return value;
  }
  std::string Value(const std::string& sql) { return ValueOn(db_, sql); }

  // The count and the fetch of `condition` both fail before anything is sent, the error text
  // beginning with `why`; the count is left as it was and no tool is added.
  void ExpectRefused(const std::string& condition, const std::string& why) {
    int count = 42;
    EXPECT_EQ(db_.GetToolCount(condition, count), CANNOTCONNECT) << condition;
    EXPECT_EQ(count, 42);
    EXPECT_EQ(db_.GetLastErrorText().find(why), 0u) << db_.GetLastErrorText();
    ToolList tools;
    EXPECT_EQ(db_.SearchTools("", condition + "order by DIA offset 0 rows fetch next 10 rows only", tools),
              CANNOTCONNECT)
        << condition;
    EXPECT_TRUE(tools.empty());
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
  for (const char* condition : conditions) ExpectRefused(condition, "Only one statement runs per call");
  EXPECT_NE(Value("select current_setting('application_name')"), "stacked");
  EXPECT_EQ(Value("select current_setting('transaction_read_only')"), "on");
  int count = -1;
  EXPECT_EQ(db_.GetToolCount("where NAME like '%;%'", count), DBRESULT_OK);  // a ';' searched for
  EXPECT_EQ(count, 0);
}

TEST_F(ReaderLogin, ACommentOrANulInAConditionIsRefusedBeforeItIsSent) {
  // Each would silence the paging clause that a fetch appends.
  const std::string conditions[] = {
      "where DIA = 2 -- a note ",          "where DIA = 2 /* a note */ ",        "where DIA = 2 /* unclosed ",
      "where NAME = '--' and DIA = 2 --'", std::string("where DIA = 2 ") + '\0',
  };
  for (const std::string& condition : conditions) {
    ExpectRefused(condition, "A statement runs to its end or not at all");
  }
  // Searched for inside a text, they are no comments.
  int count = -1;
  EXPECT_EQ(db_.GetToolCount("where NAME like '%--%' or NAME like '%/*%'", count), DBRESULT_OK);
  EXPECT_EQ(count, 0);
  // Nor beside a quoted name or a backslash in a text: the same tools are counted as without.
  int larger = -1;
  ASSERT_EQ(db_.GetToolCount("where DIA > 5 and NAME is not null and CODE is not null", larger), DBRESULT_OK);
  EXPECT_GT(larger, 0);
  EXPECT_EQ(db_.GetToolCount("where \"dia\" > 5 and \"name\" not like '%R0.5--%' and CODE not like '%/*\\_%'",
                             count),
            DBRESULT_OK)
      << db_.GetLastErrorText();
  EXPECT_EQ(count, larger);
}

TEST_F(ReaderLogin, CannotEndOrCancelAnotherSessionOfTheSameLogin) {
  CCindralDBAccess other;
  ASSERT_EQ(other.Connect(), DBRESULT_OK);
  const std::string pid = ValueOn(other, "select pg_backend_pid()");
  ASSERT_NE(pid, "failed");
  for (const std::string& signal : {"pg_cancel_backend(" + pid + ")", "pg_terminate_backend(" + pid + ")"}) {
    platform::odbc::Recordset recordset(db_.Database());
    EXPECT_EQ(db_.OpenRecordset("select " + signal, recordset), SQLEXECERROR) << signal;
    EXPECT_NE(db_.GetLastErrorState().find("State:42501"), std::string::npos)
        << signal << ": " << db_.GetLastErrorText();
  }
  EXPECT_EQ(ValueOn(other, "select pg_backend_pid()"), pid) << "the other session was ended";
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
      // What acts on the server or on other sessions.
      "select pg_logical_emit_message(false, 'cindral', 'x')",
      "select pg_logical_emit_message(true, 'cindral', 'x'::bytea)",
      "select pg_advisory_lock(1)",
      "select pg_try_advisory_xact_lock_shared(1, 2)",
      "select pg_reload_conf()",
      "select pg_rotate_logfile()",
      "select pg_log_backend_memory_contexts(pg_backend_pid())",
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
