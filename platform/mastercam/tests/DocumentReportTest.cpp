/*
 * Checks the host program's document report and folder layout. The first test builds a ball end
 * mill with a holder and a profile drawn on a hidden level, then compares the tool row field by
 * field and the level rows; the second checks folders laid out from "/opt/cam".
 */
#include "platform/mastercam/host/DocumentReport.h"

#include <gtest/gtest.h>

#include "platform/mastercam/Application.h"
#include "platform/mastercam/Levels.h"
#include "platform/mastercam/host/HostFolders.h"

namespace {

using namespace platform::mastercam;
using namespace Cnc::Tool;

TEST(HostProgram, ReportsEachToolWithItsKindSizesHolderFeedsAndProfile) {
  ResetDocument();
  auto tool = CreateITlAssemblyItemFactory()->CreateMillTool(ToolKind::BallEndmill);
  tool->SetName("BALL 6");
  tool->SetOverallDiameter(6);
  tool->SetOverallLength(60);
  tool->SetCuttingDepth(12);
  tool->SetShoulderLength(20);
  tool->SetCornerRadius(3);
  tool->SetFluteCount(2);
  TlOpParams params = tool->GetOpParams();
  params.SetFeedRate(1200);
  params.SetPlungeRate(360);
  params.SetRetractRate(10000);
  params.SetSpindleSpeed(8000);
  tool->SetOpParams(params);
  // Source 2 with level 100000 reports as "drawn on level 100000".
  tool->SetCustomProfile({2, 100000, ""});
  auto assembly = CreateITlAssemblyFactory()->CreateAssembly(tool);
  auto holder = CreateITlAssemblyItemFactory()->CreateHolder();
  holder->SetSegments({{20, 20, 25}});
  assembly->SetMainHolder(holder);
  GetToolSystem().AddAssembly(assembly);
  SetLevelName(100000, "BALL 6");
  set_level_visible(100000, false);

  const std::vector<ToolReportRow> rows = ToolReport(CurrentDocument());
  ASSERT_EQ(rows.size(), 1u);
  // The taper angle was never set and reports "0"; the holder's equal diameters give one "Ø20".
  EXPECT_EQ(ToolReportFields(rows[0]),
            (std::vector<std::string>{"BALL 6", "ball end mill", "6", "60", "12", "20", "3", "0", "2",
                                      "Ø20 × 25", "1200", "360", "10000", "8000", "drawn on level 100000"}));
  const std::vector<LevelReportRow> levels = LevelReport(CurrentDocument());
  // Rows ascend, so level 100000 comes last after the document's other, lower level.
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[1].number, 100000);
  EXPECT_EQ(levels[1].name, "BALL 6");
  EXPECT_FALSE(levels[1].visible);
  // No entity was stored, so the hidden level reports 0 entities.
  EXPECT_NE(DocumentReportText(CurrentDocument()).find("100000 \"BALL 6\" hidden, 0 entities"),
            std::string::npos);
}

TEST(HostProgram, AnswersFolderQueriesFromItsOwnFolder) {
  const auto folders = HostFoldersFor("/opt/cam");
  EXPECT_EQ(folders.at(kMcFolderInstallation), "/opt/cam/");
  EXPECT_EQ(folders.at(kMcFolderAddIns), "/opt/cam/chooks/");
  // The user data folder depends on the environment, so only its trailing "/" is checked.
  EXPECT_EQ(folders.at(kMcFolderUserData).back(), '/');
}

}  // namespace
