/*
 * Tests the tool factories and tool system against the current document. It checks which class
 * CreateMillTool returns for each kind and how the document's createAs map substitutes another
 * kind. It also checks that setters keep their last value and log one call each, in order, in
 * CurrentDocument().calls. Finally, AddAssembly must put the assembly into toolList.
 */
#include "platform/mastercam/Tool.h"

#include <gtest/gtest.h>

#include "platform/mastercam/Document.h"

namespace {

using namespace Cnc::Tool;
using platform::mastercam::CurrentDocument;
using platform::mastercam::ResetDocument;

// The four endmill kinds give TlToolEndmill objects that report the kind asked for. LollipopMill
// gives a non-null tool that is not an endmill, and the value 12 gives null.
TEST(HostToolFactory, CreatesEndmillsForEveryKindButTheLollipop) {
  ResetDocument();
  const auto factory = CreateITlAssemblyItemFactory();
  for (ToolKind kind :
       {ToolKind::FlatEndmill, ToolKind::BallEndmill, ToolKind::TaperEndmill, ToolKind::RadiusEndmill}) {
    const auto tool = factory->CreateMillTool(kind);
    ASSERT_NE(tool, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TlToolEndmill>(tool), nullptr);
    EXPECT_EQ(tool->GetKind(), kind);
  }
  const auto lollipop = factory->CreateMillTool(ToolKind::LollipopMill);
  ASSERT_NE(lollipop, nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<TlToolEndmill>(lollipop), nullptr);
  EXPECT_EQ(factory->CreateMillTool(static_cast<ToolKind>(12)), nullptr);
}

TEST(HostToolFactory, AnswersWithTheSubstituteKindATestAsksFor) {
  ResetDocument();
  // createAs maps the kind asked for to the kind created: asking for FlatEndmill yields a
  // non-endmill, and mapping BallEndmill to kind 0 yields null.
  CurrentDocument().createAs[ToolKind::FlatEndmill] = ToolKind::LollipopMill;
  CurrentDocument().createAs[ToolKind::BallEndmill] = static_cast<ToolKind>(0);
  const auto factory = CreateITlAssemblyItemFactory();
  EXPECT_EQ(std::dynamic_pointer_cast<TlToolEndmill>(factory->CreateMillTool(ToolKind::FlatEndmill)),
            nullptr);
  EXPECT_EQ(factory->CreateMillTool(ToolKind::BallEndmill), nullptr);
}

TEST(HostToolSystem, KeepsSetterValuesLogsCallsInOrderAndAddsTheAssembly) {
  ResetDocument();
  const auto tool = std::make_shared<TlToolEndmill>(ToolKind::FlatEndmill);
  tool->SetOverallDiameter(6);
  tool->SetOverallDiameter(8);
  tool->SetCornerType(TlCornerType::Radius);
  // The op params are edited as a local copy and then set back. The log therefore holds
  // SetSpindleSpeed before SetOpParams, and the spindle call is recorded against the tool's id.
  TlOpParams params = tool->GetOpParams();
  params.SetSpindleSpeed(8000);
  tool->SetOpParams(params);
  TlCustomProfile profile = tool->GetCustomProfile();
  profile.source = 2;
  profile.level = 100000;
  tool->SetCustomProfile(profile);

  const auto assembly = CreateITlAssemblyFactory()->CreateAssembly(tool);
  const auto holder = CreateITlAssemblyItemFactory()->CreateHolder();
  holder->SetSegments({{20, 20, 25}});
  assembly->SetMainHolder(holder);
  EXPECT_TRUE(GetToolSystem().AddAssembly(assembly));
  // The null assembly is refused and not logged: the expected log ends with one AddAssembly, and
  // toolList holds a single entry.
  EXPECT_FALSE(GetToolSystem().AddAssembly(nullptr));

  EXPECT_EQ(tool->Values().overallDiameter, 8);
  EXPECT_EQ(tool->OpParams().GetSpindleSpeed(), 8000);
  EXPECT_EQ(tool->GetCustomProfile().level, 100000);
  std::vector<std::string> operations;
  for (const auto& call : CurrentDocument().calls) {
    operations.push_back(call.operation);
    if (call.operation == "SetSpindleSpeed") {
      EXPECT_EQ(call.item, tool->Id());
    }
  }
  EXPECT_EQ(operations, (std::vector<std::string>{"SetOverallDiameter", "SetOverallDiameter", "SetCornerType",
                                                  "SetSpindleSpeed", "SetOpParams", "SetCustomProfile",
                                                  "SetSegments", "SetMainHolder", "AddAssembly"}));
  ASSERT_EQ(CurrentDocument().toolList.size(), 1u);
  // The third value of the holder's segment {20, 20, 25} is read back as its length.
  EXPECT_EQ(CurrentDocument().toolList[0]->GetMainHolder()->GetSegments()[0].length, 25);
}

}  // namespace
