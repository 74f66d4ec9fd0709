/*
 * Checks the host's application calls against the current document: folder queries, recorded shell
 * executions and the number of main machine groups. Each test begins with ResetDocument, since all
 * of them work on the one current document.
 */
#include "platform/mastercam/Application.h"

#include <gtest/gtest.h>

#include "platform/mastercam/Document.h"
#include "platform/mastercam/MachineGroups.h"

namespace {

using platform::mastercam::CurrentDocument;
using platform::mastercam::ResetDocument;

TEST(HostApplication, AnswersFolderQueriesFromTheDocumentAndEmptyForUnknownKinds) {
  ResetDocument();
  CurrentDocument().folders[kMcFolderAddIns] = "/opt/host/chooks/";
  std::string path = "stale";
  EXPECT_TRUE(GetApp()->GetFolder(path, kMcFolderAddIns));
  EXPECT_EQ(path, "/opt/host/chooks/");
  // An unknown folder kind returns false and still overwrites the earlier path with "".
  EXPECT_FALSE(GetApp()->GetFolder(path, 42));
  EXPECT_EQ(path, "");
}

TEST(HostApplication, RecordsShellExecuteWithoutRunningAnything) {
  ResetDocument();
  // The call only records its arguments in the document; the test checks each one was kept as
  // given.
  EXPECT_TRUE(OurShellExecute(true, "installer.msi", "", "/opt/host/chooks/VELKCHOOK/Cindral/"));
  ASSERT_EQ(CurrentDocument().shellExecutions.size(), 1u);
  const auto& call = CurrentDocument().shellExecutions[0];
  EXPECT_TRUE(call.inFolder);
  EXPECT_EQ(call.file, "installer.msi");
  EXPECT_EQ(call.parameters, "");
  EXPECT_EQ(call.folder, "/opt/host/chooks/VELKCHOOK/Cindral/");
}

TEST(HostApplication, ReportsTheMainMachineGroupsOfTheDocument) {
  ResetDocument();
  // A reset document has one main machine group, and the count follows the document's field.
  EXPECT_EQ(TpMainGrpMgr().GetMainGrpList().GetSize(), 1);
  CurrentDocument().mainMachineGroupCount = 0;
  EXPECT_EQ(TpMainGrpMgr().GetMainGrpList().GetSize(), 0);
}

}  // namespace
