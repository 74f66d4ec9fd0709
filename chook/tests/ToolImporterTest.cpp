/*
 * Tests ToolImporter end to end. Records are written through the fixture into a tool file,
 * imported into a fresh host document, and the texts shown are compared in order. Expected
 * messages are built from the constants below, with the tool count before the summary and tool
 * names inserted where the importer lists them. Other tests read the importer's custom-name list,
 * its taper radius count or the built tools' custom-profile levels to check classification and
 * level allocation.
 */
#include "chook/ToolImporter.h"

#include <gtest/gtest.h>

#include <functional>

#include "chook/tests/ToolExamples.h"
#include "chook/tests/ToolFileFixture.h"
#include "platform/mastercam/Document.h"
#include "platform/mastercam/Levels.h"
#include "platform/mastercam/MessageBox.h"

namespace chook {
namespace {

using namespace platform::mastercam;
using fixture::TempFile;
using Texts = std::vector<std::string>;

// Preceded by the tool count, which includes refused records.
const std::string kSummary =
    "本、カレントに工具を追加しました。\n\nツールパス→工具マネージャにて、工具を確認・保存できます。";
// Followed by up to four names, each ending in a newline, then "…" when more tools lack a spindle
// speed.
const std::string kWarning = "\n\n\n以下工具に、送り or 回転の設定がありません。\nご注意ください。\n";
// Follows the custom tool names in its own message, shown before the summary.
const std::string kCustomNotice =
    "\n\n上記の工具は、その形状がMastercam標準工具として表現できないため、\nカスタム工具として出力します。"
    "\n\nツールパス計算は、カスタム工具を想定していません。\nシミュレーション、その他の動作確認は十分に行って"
    "ください。";
// Appended to the summary when the import holds taper tools with a corner radius.
const std::string kTaperNotice =
    "\n\n＊テーパーラジアス工具径を、メーカーカタログ値に合致するように変更しています。";

ToolFileRecord Standard(const std::string& name) {
  // A type 100 tool without a neck, DIA 10, expected to build as a standard tool.
  ToolFileRecord r = examples::PlainTool(100, 10);
  r.NAME = name;
  return r;
}

ToolFileRecord Custom(const std::string& name) {
  // The necked base tool, expected to be treated as custom.
  ToolFileRecord r = examples::NeckedFlatEndmill();
  r.NAME = name;
  return r;
}

ToolFileRecord WithoutSpindle(const std::string& name) {
  ToolFileRecord r = Standard(name);
  r.spindleSpeed = 0;
  return r;
}

// Writes the tools to a tool file, imports it into a fresh document and
// returns every message text shown.
Texts Import(const std::vector<ToolFileRecord>& tools, const std::function<void()>& host = nullptr,
             ToolImporter* importer = nullptr) {
  ResetDocument();
  if (host) host();
  std::vector<fixture::ToolLines> lines;
  for (const ToolFileRecord& tool : tools) lines.push_back(fixture::LinesOf(tool));
  TempFile file(fixture::FileBytes(lines));
  ScriptedResponder script;
  ScopedMessageResponder installed(script);
  // Used only when no importer is passed in, and discarded afterwards.
  ToolImporter own;
  (importer ? *importer : own).ImportToolFile(file.Path());
  return script.Texts();
}

std::vector<int> CustomProfileLevels() {
  std::vector<int> levels;
  for (const auto& assembly : CurrentDocument().toolList) {
    levels.push_back(assembly->GetTool()->GetCustomProfile().level);
  }
  return levels;
}

TEST(ToolImporter, TellsTheUserWhatWasAddedAndWhatLacksFeedsOrSpeeds) {
  const struct {
    const char* name;
    std::vector<ToolFileRecord> tools;
    Texts expected;
  } cases[] = {
      {"three standard tools", {Standard("A"), Standard("B"), Standard("C")}, {"3" + kSummary}},
      {"four without spindle speed",
       {WithoutSpindle("A"), Standard("x"), WithoutSpindle("B"), WithoutSpindle("C"), WithoutSpindle("D")},
       {"5" + kSummary + kWarning + "A\nB\nC\nD\n"}},
      {"six without spindle speed",
       {WithoutSpindle("A"), WithoutSpindle("B"), WithoutSpindle("C"), WithoutSpindle("D"),
        WithoutSpindle("E"), WithoutSpindle("F")},
       {"6" + kSummary + kWarning + "A\nB\nC\nD\n…\n"}},
      {"custom tools named alike are each listed",
       {Custom("EM10"), Standard("S"), Custom("EM10")},
       {"EM10\nEM10\n" + kCustomNotice, "3" + kSummary}},
      {"a refused record still counts",
       {Standard("A"),
        [] {
          // Type 999 is refused by the builder but still counted in the summary.
          ToolFileRecord r = Standard("Q");
          r.TYPE = 999;
          return r;
        }()},
       {"想定される工具以外のタイプです。", "2" + kSummary}},
      {"taper tools with a corner radius",
       {examples::PlainTool(403, 6, 0.5), examples::PlainTool(402, 6, 0.5), examples::PlainTool(400, 6, 0)},
       {"3" + kSummary + kTaperNotice}},
      {"no tool at all", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Import(c.tools), c.expected);
  }
}

TEST(ToolImporter, WarnsOfAnUndercutBeforeTheCustomAndSummaryMessages) {
  ToolFileRecord undercut = Custom("U1");
  // A negative shank taper is expected to bring the undercut warning first.
  undercut.SHANK_TAPERANGLE = -2;
  const Texts shown = Import({undercut, Standard("S")});
  EXPECT_EQ(shown, (Texts{"U1は、アンダー部を持つ工具です。　形状確認を行ってください。\n"
                          "(正しい工具の可能性もあります。カタログを参照下さい。)",
                          "U1\n" + kCustomNotice, "2" + kSummary}));
  // The undercut tool is still built alongside the standard one.
  EXPECT_EQ(CurrentDocument().toolList.size(), 2u);
}

TEST(ToolImporter, ClassifiesByNeckTapersAndShankAndCountsTaperRadiusTools) {
  ToolFileRecord noNeck = Custom("standard");
  noNeck.NECK_LENGTH = 0;
  // NECK_LENGTH 0 and NECK_DIA equal to DIA 10 remove the neck, so this tool is standard. Each
  // copy below adds one feature expected to make it custom.
  noNeck.NECK_DIA = 10;
  ToolFileRecord taperedNeck = noNeck;
  taperedNeck.NAME = "tapered neck";
  taperedNeck.NECK_TAPERANGLE = 3;
  ToolFileRecord taperedShank = noNeck;
  taperedShank.NAME = "tapered shank";
  taperedShank.SHANK_TAPERANGLE = 1;
  ToolFileRecord taperOnNeck = examples::PlainTool(403, 6, 0.5);
  taperOnNeck.NAME = "taper on a neck";
  // A neck of 5, narrower than DIA 6, makes this taper tool custom.
  taperOnNeck.NECK_DIA = 5;
  ToolFileRecord lollipop = Custom("lollipop");
  lollipop.TYPE = 204;
  ToolFileRecord other = Custom("other");
  other.TYPE = 999;

  ToolImporter importer;
  Import({noNeck, taperedNeck, taperedShank, taperOnNeck, examples::PlainTool(401, 6, 0.5), lollipop, other},
         nullptr, &importer);
  EXPECT_EQ(importer.CustomToolNames(),
            (Texts{"tapered neck", "tapered shank", "taper on a neck", "lollipop", "other"}));
  // Two taper radius tools: this 403 and the plain 401 with CRAD 0.5. Type 999 is listed as custom
  // but refused, which leaves six built tools.
  EXPECT_EQ(importer.TaperRadiusCount(), 2);
  EXPECT_EQ(CurrentDocument().toolList.size(), 6u);
}

TEST(ToolImporter, TakesTheNextFreeLevelByDoublingPastLevelsInUse) {
  Import({Custom("a"), Standard("b"), Custom("c")}, [] {
    // Naming levels in advance marks them as in use.
    SetLevelName(100000, "taken");
    SetLevelName(200000, "taken");
  });
  // The standard tool uses up 400001 without drawing on it.
  EXPECT_EQ(CustomProfileLevels(), (std::vector<int>{400000, 0, 400002}));
  // A custom tool's level is named after the tool; the standard tool's 400001 is never created.
  EXPECT_EQ(CurrentDocument().levels.at(400000).name, "a");
  EXPECT_FALSE(CurrentDocument().levels.contains(400001));
}

TEST(ToolImporter, StopsBeforePassingTheLargestLevelNumberAndSaysHowManyWereLeft) {
  const auto allDoublingsTaken = [] {
    // Doubling from 100000 within the int range marks 100000 to 1 638 400 000. The next double, 3
    // 276 800 000, passes 2147483647.
    for (long long level = 100000; level <= 2147483647LL; level *= 2) {
      SetLevelName(static_cast<int>(level), "taken");
    }
  };
  const Texts shown = Import({Custom("a"), Standard("b")}, allDoublingsTaken);
  EXPECT_EQ(shown,
            (Texts{"空きレベルが見つからないため、2本の工具を取り込めませんでした。", "2" + kSummary}));
  EXPECT_TRUE(CurrentDocument().toolList.empty());

  ToolImporter importer;
  ResetDocument();
  SetLevelName(100000, "taken");
  ScriptedResponder script;
  ScopedMessageResponder installed(script);
  std::vector<ToolFileRecord> records{Custom("a"), Custom("b")};
  // Called directly with 100000 taken, the first custom tool takes 200000 and the next takes
  // 200001.
  importer.AllocateLevelsAndBuild(records);
  EXPECT_EQ(CustomProfileLevels(), (std::vector<int>{200000, 200001}));
}

}  // namespace
}  // namespace chook
