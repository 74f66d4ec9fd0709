/*
 * Tests BuildMastercamTool against the recording host document from platform/mastercam. Build
 * computes the profile points first, then returns the tool of the last assembly in the tool list,
 * or null when none is there. Each test resets the document so that recorded calls, levels and
 * entities belong to one build. Called and Operations read those recorded host calls to check
 * which setters ran and in what order.
 */
#include "chook/ToolBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "chook/ProfilePoints.h"
#include "chook/tests/ToolExamples.h"
#include "platform/mastercam/Document.h"
#include "platform/mastercam/MessageBox.h"

namespace chook {
namespace {

using namespace Cnc::Tool;
using namespace platform::mastercam;

// level is the level number handed to the builder; a nonzero custom asks for a custom tool. The
// defaults build a standard tool.
std::shared_ptr<TlToolMill> Build(ToolFileRecord record, int level = 100000, int custom = 0) {
  ComputeProfilePoints(record);
  BuildMastercamTool(record, level, custom);
  const auto& list = CurrentDocument().toolList;
  // The builder is expected to append, so the newest assembly is at the back; an empty list means
  // nothing was added.
  return list.empty() ? nullptr : list.back()->GetTool();
}

bool Called(const char* operation) { return !CurrentDocument().CallsOf(operation).empty(); }

// The operations the host received, a run of stored entities as one entry.
std::vector<std::string> Operations() {
  std::vector<std::string> operations;
  for (const HostCall& call : CurrentDocument().calls) {
    // A store_ent right after the collapsed marker is skipped, so a run of stored entities counts
    // as one "store_ent…" entry.
    if (call.operation == "store_ent" && !operations.empty() && operations.back() == "store_ent…") continue;
    operations.push_back(call.operation == "store_ent" ? "store_ent…" : call.operation);
  }
  return operations;
}

// A tool with every dimension distinct, so each setter shows its source.
ToolFileRecord Distinct(int type) {
  ToolFileRecord r = examples::NeckedFlatEndmill();
  r.TYPE = type;
  // DIA 6, neck 4, shank 8 and shoulder 12 all differ, so each expected overall, shoulder and
  // arbor value below shows which field fed it.
  r.DIA = 6;
  r.CRAD = 0.5;
  r.TAPER_ANGLE = 10;
  r.NECK_DIA = 4;
  r.SHANK_DIA = 8;
  r.shoulderLength = 12;
  return r;
}

struct ValuesCase {
  const char* name;
  ToolFileRecord record;
  ToolKind kind;
  std::optional<double> cornerRadius;  // none: never set
  std::optional<TlCornerType> cornerType;
  // Expected after the build. For the taper family the shoulder diameter is expected as DIA 6 and
  // the arbor as NECK_DIA 4, with the shoulder length at the flute length 20.
  double overallDiameter, shoulderLength, shoulderDiameter, arborDiameter;
};

TEST(ToolBuilder, SetsTheResultingValuesOfEveryTypeFamily) {
  ToolFileRecord lollipop = Distinct(204);
  // DIA 15 above shoulderLength 12 tests that a lollipop's shoulder length is at least its
  // diameter. Its expected corner radius 7.5 is half of 15.
  lollipop.DIA = 15;
  ToolFileRecord sharpTaper = Distinct(401);
  // With CRAD 0, type 401 is expected to get a sharp corner type and corner radius 0.
  sharpTaper.CRAD = 0;
  const ValuesCase cases[] = {
      {"flat", Distinct(100), ToolKind::FlatEndmill, std::nullopt, std::nullopt, 6, 12, 4, 8},
      {"ball", Distinct(200), ToolKind::BallEndmill, 3, std::nullopt, 6, 12, 4, 8},
      {"lollipop: shoulder at least the diameter", lollipop, ToolKind::LollipopMill, 7.5, std::nullopt, 15,
       15, 4, 8},
      {"radius", Distinct(300), ToolKind::RadiusEndmill, 0.5, std::nullopt, 6, 12, 4, 8},
      {"taper radius: diameter at the corner", Distinct(403), ToolKind::TaperEndmill, 0.5,
       TlCornerType::Radius, 6.16090, 20, 6, 4},
      {"taper ball", Distinct(402), ToolKind::TaperEndmill, 3, TlCornerType::FullRadius, 6, 20, 6, 4},
      {"sharp taper", sharpTaper, ToolKind::TaperEndmill, 0, TlCornerType::Sharp, 6, 20, 6, 4},
  };
  for (const ValuesCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetDocument();
    const auto tool = Build(c.record);
    ASSERT_NE(tool, nullptr);
    const TlToolMillValues& v = tool->Values();
    EXPECT_EQ(tool->GetKind(), c.kind);
    // A call to SetCornerRadius must happen exactly when a radius is expected. Flat tools expect
    // no call and keep the default 0.
    EXPECT_EQ(Called("SetCornerRadius"), c.cornerRadius.has_value());
    EXPECT_DOUBLE_EQ(v.cornerRadius, c.cornerRadius.value_or(0.0));
    EXPECT_EQ(Called("SetCornerType"), c.cornerType.has_value());
    // Taper angle and corner type are expected together, and only for the taper family.
    EXPECT_EQ(Called("SetTaperAngle"), c.cornerType.has_value());
    if (c.cornerType) {
      EXPECT_EQ(v.cornerType, *c.cornerType);
      EXPECT_EQ(v.taperAngle, 10);
    }
    // The 5e-6 tolerance matches the five decimals of the taper radius diameter 6.16090.
    EXPECT_NEAR(v.overallDiameter, c.overallDiameter, 5e-6);
    EXPECT_EQ(v.cuttingDepth, 20);
    EXPECT_EQ(v.shoulderLength, c.shoulderLength);
    EXPECT_EQ(v.shoulderDiameter, c.shoulderDiameter);
    EXPECT_EQ(v.arborDiameter, c.arborDiameter);
    EXPECT_EQ(v.overallLength, 75);
    EXPECT_EQ(v.truePhysicalLength, 75);
    EXPECT_EQ(tool->GetName(), c.record.NAME);
    EXPECT_EQ(v.fluteCount, 4);
    EXPECT_FALSE(Called("SetShankType"));
    EXPECT_EQ(tool->OpParams().GetFeedRate(), 1200);
    EXPECT_EQ(tool->OpParams().GetPlungeRate(), 600);
    EXPECT_EQ(tool->OpParams().GetRetractRate(), 2000);
    EXPECT_EQ(tool->OpParams().GetSpindleSpeed(), 8000);
    // The holder is expected as one cylinder segment taken from holderDiameter 20 and holderLength
    // 25.
    const auto& holder = CurrentDocument().toolList.back()->GetMainHolder()->GetSegments();
    ASSERT_EQ(holder.size(), 1u);
    EXPECT_EQ(holder[0].lowerDiameter, 20);
    EXPECT_EQ(holder[0].upperDiameter, 20);
    EXPECT_EQ(holder[0].length, 25);
  }
}

TEST(ToolBuilder, GivesANeckAngleATaperedShankWithTheShorterPi) {
  ResetDocument();
  ToolFileRecord record = Distinct(300);
  record.NECK_ANGLE = 30;
  // From neck radius 2 to shank radius 3 at 30°, the expected taper length is 1 / tan 30° =
  // 1.7320508.
  record.SHANK_DIA = 6;
  const auto tool = Build(record);
  EXPECT_EQ(tool->Values().shankType, TlShankType::Tapered);
  EXPECT_NEAR(tool->Values().taperLength, 1.7320508, 5e-8);

  ResetDocument();
  record.TYPE = 403;  // taper tools never get a shank taper
  Build(record);
  EXPECT_FALSE(Called("SetShankType"));
  EXPECT_FALSE(Called("SetTaperLength"));

  ResetDocument();
  record.TYPE = 100;
  record.NECK_ANGLE = 180;  // tangent 0: nothing to measure
  EXPECT_EQ(Build(record)->Values().taperLength, 0.0);
}

TEST(ToolBuilder, RunsThePassesInTheirFixedOrder) {
  // Setter calls are recorded in order, and the A to F marks close successive passes. The taper
  // case adds corner type and a second overall diameter in pass A, plus an extra arbor pass E. The
  // neck-angle case adds the shank taper in pass C.
  const struct {
    const char* name;
    int type;
    double neckAngle;
    std::vector<std::string> expected;
  } cases[] = {
      {"custom radius end mill with a neck angle",
       300,
       30,
       {"SetCornerRadius",       "SetName",           "SetOverallDiameter",
        "SetCuttingDepth",       "SetShoulderLength", "SetShoulderDiameter",
        "SetArborDiameter",      "SetFluteCount",     "SetOverallLength",
        "SetTruePhysicalLength",  // A
        "SetCuttingDepth",       "SetShoulderLength", "SetShoulderDiameter",
        "SetArborDiameter",      "SetOverallLength",  "SetTruePhysicalLength",  // B
        "SetArborDiameter",      "SetShankType",      "SetTaperLength",
        "SetOverallLength",
        "SetTruePhysicalLength",  // C
        "SetFeedRate",           "SetPlungeRate",     "SetRetractRate",
        "SetSpindleSpeed",
        "SetOpParams",  // D
        "SetLevelName",          "set_level_visible", "store_ent…",
        "SetCustomProfile",  // F
        "SetSegments",           "SetMainHolder",     "AddAssembly"}},
      {"custom taper radius end mill",
       403,
       0,
       {"SetCornerRadius",
        "SetName",
        "SetOverallDiameter",
        "SetCuttingDepth",
        "SetShoulderLength",
        "SetShoulderDiameter",
        "SetTaperAngle",
        "SetArborDiameter",
        "SetCornerType",
        "SetOverallDiameter",
        "SetFluteCount",
        "SetOverallLength",
        "SetTruePhysicalLength",  // A
        "SetShoulderLength",
        "SetShoulderDiameter",
        "SetArborDiameter",
        "SetOverallLength",
        "SetTruePhysicalLength",  // B
        "SetArborDiameter",
        "SetOverallLength",
        "SetTruePhysicalLength",  // C
        "SetFeedRate",
        "SetPlungeRate",
        "SetRetractRate",
        "SetSpindleSpeed",
        "SetOpParams",       // D
        "SetArborDiameter",  // E
        "SetLevelName",
        "set_level_visible",
        "store_ent…",
        "SetCustomProfile",  // F
        "SetSegments",
        "SetMainHolder",
        "AddAssembly"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetDocument();
    ToolFileRecord record = Distinct(c.type);
    record.NECK_ANGLE = c.neckAngle;
    // custom 1, so the level, entity and custom-profile passes run as well.
    Build(record, 100000, 1);
    EXPECT_EQ(Operations(), c.expected);
  }
}

TEST(ToolBuilder, PointsACustomToolAtItsNamedHiddenLevel) {
  ResetDocument();
  const auto tool = Build(examples::NeckedFlatEndmill(), 100000, 1);
  // The custom tool's level is expected to carry the tool's name and to be hidden.
  const LevelState& level = CurrentDocument().levels.at(100000);
  EXPECT_EQ(level.name, "EM10");
  EXPECT_FALSE(level.visible);
  // Eight stored entities are expected for the drawn profile of this tool.
  EXPECT_EQ(CurrentDocument().entities.size(), 8u);
  // The profile is expected to point at level 100000 with source 2, and the arbor at SHANK_DIA 10.
  EXPECT_EQ(tool->GetCustomProfile().source, 2);
  EXPECT_EQ(tool->GetCustomProfile().level, 100000);
  EXPECT_EQ(tool->Values().arborDiameter, 10);

  ResetDocument();  // a standard tool touches no level
  Build(examples::NeckedFlatEndmill(), 100000, 0);
  // With custom 0 the level is never created.
  EXPECT_FALSE(CurrentDocument().levels.contains(100000));
  EXPECT_FALSE(Called("SetCustomProfile"));
}

TEST(ToolBuilder, BuildsACustomLollipopWithoutADrawnProfile) {
  ResetDocument();
  // A custom type 204 is expected to draw no entities and name no level, leaving the profile
  // source at 0.
  const auto tool = Build(Distinct(204), 100000, 1);
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->GetKind(), ToolKind::LollipopMill);
  EXPECT_TRUE(CurrentDocument().entities.empty());
  EXPECT_FALSE(Called("SetLevelName"));
  EXPECT_EQ(tool->GetCustomProfile().source, 0);
}

TEST(ToolBuilder, RefusesWhatTheHostHasNoEndmillForAndAddsNothing) {
  // host adjusts the document before the build. createAs makes the host answer a create request
  // with another kind, or with kind 0 for no item.
  const struct {
    const char* name;
    int type;
    std::function<void()> host;
  } cases[] = {
      {"type 999", 999, [] {}},
      {"type 0", 0, [] {}},
      {"host answers with an item that is no end mill", 100,
       [] { CurrentDocument().createAs[ToolKind::FlatEndmill] = ToolKind::LollipopMill; }},
      {"host answers with no item", 300,
       [] { CurrentDocument().createAs[ToolKind::RadiusEndmill] = static_cast<ToolKind>(0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetDocument();
    c.host();
    ScriptedResponder script;
    ScopedMessageResponder installed(script);
    // Each refusal is expected to return null and show the single message. It must also leave no
    // recorded host call and no entity, so the document is unchanged.
    EXPECT_EQ(Build(Distinct(c.type), 100000, 1), nullptr);
    EXPECT_EQ(script.Texts(), (std::vector<std::string>{"想定される工具以外のタイプです。"}));
    EXPECT_TRUE(CurrentDocument().calls.empty());
    EXPECT_TRUE(CurrentDocument().entities.empty());
  }
}

}  // namespace
}  // namespace chook
