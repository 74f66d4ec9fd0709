// The whole road of one request, as a person takes it: the host library loads
// the real plug-in and runs its command; the real browser opens on the X
// display against the catalogue server; this test drives the browser from
// outside with real X input only (search, the selector stand-in answering
// from a condition file, two rows checked, 取り込む); the plug-in imports the
// tool file into the host document. Screenshots of each step are saved in the
// build folder, and the machine's part of the road is timed.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "chook/tests/PluginLoading.h"
#include "platform/mastercam/Application.h"
#include "platform/mastercam/ChookEntry.h"
#include "platform/mastercam/Document.h"
#include "platform/mastercam/MessageBox.h"
#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/ScreenPixels.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/TemporaryFolder.h"
#include "platform/testing/WaitUntil.h"
#include "platform/testing/XConnection.h"
#include "platform/testing/XInput.h"
#include "platform/testing/XWindows.h"

namespace {

using namespace platform::mastercam;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
using platform::testing::Picture;
using platform::testing::ScreenRect;
using platform::testing::TitleMatching;

constexpr int kStepTimeoutMs = 30000;
const std::string kBrowserTitle = "^Cindral  Velk v";

// The two catalogue tools the selector's condition finds, in the browser's
// order (by diameter): a long-neck square end mill, which the host cannot
// draw as a standard tool, and a plain ball end mill.
const std::string kCondition = "where TOOL_ATTRIBUTE.ID in ('MK-101-0001', 'NL-200-0001') ";

// The main dialog's template in dialog units, and the places pressed on it.
struct DialogUnits {
  double x, y, width, height;
};
constexpr double kDialogWidth = 551;
constexpr double kDialogHeight = 298;
constexpr DialogUnits kSearchButton{9, 14, 24, 24};
constexpr DialogUnits kOkButton{440, 280, 50, 14};
constexpr DialogUnits kToolList{7, 41, 491, 229};

// The list's header height, row height and check-box column width in pixels, as the screen
// shows the list: the header ends at its bottom line and the rows at the grid lines between
// them (both seen just inside the list's left edge), and the check-box column at the first
// line across the header.
struct ListMeasures {
  int header = 0;
  int row = 0;
  int checkColumn = 0;
};

bool IsLine(const Picture& picture, int x, int y) {
  const unsigned char* rgb = &picture.rgb[3 * (static_cast<std::size_t>(y) * picture.width + x)];
  return rgb[0] < 230 && rgb[1] < 230 && rgb[2] < 230;
}

// Once the list shows two rows (three lines: the header's and two rules); nothing before.
std::optional<ListMeasures> MeasureList(const Picture& list) {
  if (list.width < 2) return std::nullopt;
  std::vector<int> lines;
  for (int y = 1; y < list.height && lines.size() < 3; ++y) {
    if (IsLine(list, 1, y) && !IsLine(list, 1, y - 1)) lines.push_back(y);
  }
  if (lines.size() < 3) return std::nullopt;
  ListMeasures measures{lines[0] + 1, lines[2] - lines[1], 0};
  for (int x = 1; x < list.width && measures.checkColumn == 0; ++x) {
    if (IsLine(list, x, measures.header / 2)) measures.checkColumn = x;
  }
  if (measures.checkColumn == 0) return std::nullopt;
  return measures;
}

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// Every process below this one, deepest first.
std::vector<pid_t> Descendants(pid_t parent) {
  std::vector<pid_t> found;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    int ppid = 0;
    if (std::sscanf(text.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == parent) {
      const pid_t child = std::stoi(name);
      for (pid_t grandchild : Descendants(child)) found.push_back(grandchild);
      found.push_back(child);
    }
  }
  return found;
}

class WholeRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!screen.CanTakeInput()) GTEST_SKIP() << "no X display with XTest (run under xvfb-run -a)";
    if (std::getenv("CINDRAL_DB_SETTINGS") == nullptr) GTEST_SKIP() << "no catalogue (CINDRAL_DB_SETTINGS)";

    // An installation of its own, so that the browser's settings and the tool
    // file of this run touch nothing else.
    fs::create_directories(installation);
    for (const char* program : {CINDRAL_VELK, CINDRAL_SELECTOR}) {
      fs::copy_file(program, installation / fs::path(program).filename());
    }
    // The libraries the browser finds beside itself through its relative run path.
    for (const fs::directory_entry& file : fs::directory_iterator(fs::path(CINDRAL_VELK).parent_path())) {
      if (file.is_regular_file() && file.path().extension() == ".so" &&
          !fs::exists(installation / file.path().filename())) {
        fs::copy_file(file, installation / file.path().filename());
      }
    }
    std::ofstream(folder.Path() / "condition.txt") << kCondition;
    environment.Set("CINDRAL_SELECTOR_CONDITION", (folder.Path() / "condition.txt").c_str());
    environment.Set("HOME", folder.Path().c_str());
    environment.Set("XDG_CONFIG_HOME", (folder.Path() / "config").c_str());

    ResetDocument();
    CurrentDocument().folders[kMcFolderAddIns] = addIns.string() + "/";
    plugin = chook::fixture::LoadPlugin(VELK_CINDRAL);
    ASSERT_NE(plugin, nullptr) << dlerror();
    main = reinterpret_cast<ChookMainEntry>(dlsym(plugin, kChookMainEntry));
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    // A step that failed must not leave the command waiting for the browser.
    if (command.valid() && command.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      for (pid_t child : Descendants(getpid())) kill(child, SIGKILL);
      command.wait();
    }
    if (plugin != nullptr) dlclose(plugin);
  }

  // The screen point at the centre of a place of the main dialog.
  static std::pair<int, int> Centre(const ScreenRect& dialog, const DialogUnits& place) {
    return {dialog.x + static_cast<int>((place.x + place.width / 2) * dialog.width / kDialogWidth),
            dialog.y + static_cast<int>((place.y + place.height / 2) * dialog.height / kDialogHeight)};
  }
  static ScreenRect Area(const ScreenRect& dialog, const DialogUnits& place) {
    return {dialog.x + static_cast<int>(place.x * dialog.width / kDialogWidth),
            dialog.y + static_cast<int>(place.y * dialog.height / kDialogHeight),
            static_cast<int>(place.width * dialog.width / kDialogWidth),
            static_cast<int>(place.height * dialog.height / kDialogHeight)};
  }
  void Screenshot(const std::string& step) {
    EXPECT_TRUE(platform::testing::SaveScreenshot(screen.Display(), "road-" + step + ".png")) << step;
  }
  // True once `area` shows more than a plain background, the same for a few looks in a row.
  bool WaitForSteadyContent(const ScreenRect& area) {
    return platform::testing::WaitForSteadyPicture(
               screen.Display(), area,
               [](const Picture& picture) { return platform::testing::HasContent(picture); }, kStepTimeoutMs)
        .has_value();
  }
  // True once `area` differs from `before`, the same for a few looks in a row.
  bool WaitForChange(const ScreenRect& area, const Picture& before) {
    return platform::testing::WaitForSteadyPicture(
               screen.Display(), area, [&](const Picture& picture) { return picture != before; },
               kStepTimeoutMs)
        .has_value();
  }

  platform::testing::XConnection screen;
  platform::testing::XInput input{screen.Display()};
  platform::testing::TemporaryFolder folder;
  platform::testing::ScopedEnvironment environment;
  const fs::path addIns = folder.Path() / "chooks";
  const fs::path installation = addIns / "VELKCHOOK" / "Cindral";
  void* plugin = nullptr;
  ChookMainEntry main = nullptr;
  ScriptedResponder messages;
  std::future<int> command;
};

TEST_F(WholeRoad, ToolsSearchedCheckedAndConfirmedInTheBrowserArriveInTheHostDocument) {
  ScopedMessageResponder installed(messages);
  const Clock::time_point started = Clock::now();
  command = std::async(std::launch::async, [this] { return main(nullptr); });

  const auto window =
      platform::testing::WaitForWindow(screen.Display(), TitleMatching(kBrowserTitle), kStepTimeoutMs);
  ASSERT_TRUE(window) << "the browser did not open";
  const Clock::time_point shown = Clock::now();
  const ScreenRect dialog = window->rect;
  Screenshot("1-browser-opened");

  // Search: the selector stand-in answers, the rows arrive in the list (two rows
  // below the header, and then the list stays as it is).
  const ScreenRect list = Area(dialog, kToolList);
  const auto [searchX, searchY] = Centre(dialog, kSearchButton);
  input.ClickAt(searchX, searchY);
  const std::optional<Picture> rows = platform::testing::WaitForSteadyPicture(
      screen.Display(), list, [](const Picture& picture) { return MeasureList(picture).has_value(); },
      kStepTimeoutMs);
  ASSERT_TRUE(rows) << "no rows after the search";
  const ListMeasures measures = *MeasureList(*rows);
  const ScreenRect firstRow{list.x + measures.checkColumn, list.y + measures.header + 2, list.width / 2,
                            measures.row - 4};
  ASSERT_TRUE(WaitForSteadyContent(firstRow)) << "the first row shows no text";
  // The rows show while the fetch still runs: until its progress dialog has gone, the main
  // dialog takes no input.
  ASSERT_NE(window->pid, 0) << "the browser's window does not name its process";
  const auto browserDialogs = [&] {
    return platform::testing::ShownWindows(
        screen.Display(), [&](const platform::testing::ShownWindow& shown) {
          return shown.pid == window->pid && shown.type != platform::testing::kToolTipWindow;
        });
  };
  ASSERT_TRUE(platform::testing::WaitUntil([&] { return browserDialogs().size() == 1; }, kStepTimeoutMs))
      << "the fetch did not end";
  Screenshot("2-search-results");

  // Check both rows by their check boxes.
  const ScreenRect checkColumn{list.x, list.y + measures.header, measures.checkColumn, 2 * measures.row};
  for (int row = 0; row < 2; ++row) {
    const Picture before = platform::testing::ReadScreen(screen.Display(), checkColumn);
    input.ClickAt(list.x + measures.checkColumn / 2,
                  list.y + measures.header + row * measures.row + measures.row / 2);
    ASSERT_TRUE(WaitForChange(checkColumn, before)) << "row " << row << " not checked";
  }
  Screenshot("3-two-tools-checked");

  const auto [okX, okY] = Centre(dialog, kOkButton);
  const Clock::time_point confirmed = Clock::now();
  input.ClickAt(okX, okY);
  ASSERT_EQ(command.wait_for(std::chrono::milliseconds(kStepTimeoutMs)), std::future_status::ready)
      << "the command did not end after 取り込む";
  const Clock::time_point imported = Clock::now();
  EXPECT_EQ(command.get(), 0);
  EXPECT_TRUE(platform::testing::WaitUntil(
      [&] { return platform::testing::ShownWindows(screen.Display(), TitleMatching(kBrowserTitle)).empty(); },
      kStepTimeoutMs));
  Screenshot("4-browser-closed");

  std::printf("road: command to browser shown %.0f ms; 取り込む to tools in the host %.0f ms\n",
              Milliseconds(shown - started), Milliseconds(imported - confirmed));

  // The two tools with the catalogue's dimensions, the holder of the output
  // settings (200 % of the diameter, 25 mm) and no picked cutting condition.
  const Document& document = CurrentDocument();
  ASSERT_EQ(document.toolList.size(), 2u) << ::testing::PrintToString(messages.Texts());
  const struct {
    const char* name;
    Cnc::Tool::ToolKind kind;
    double diameter, length, fluteLength, holderDiameter;
    bool custom;
  } expected[] = {
      {"ロングネックスクエア φ5", Cnc::Tool::ToolKind::FlatEndmill, 5, 60, 7.5, 10, true},
      {"ボールエンドミル φ20", Cnc::Tool::ToolKind::BallEndmill, 20, 110, 50, 40, false},
  };
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& assembly = document.toolList[i];
    const auto tool = assembly->GetTool();
    const auto& e = expected[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(tool->GetName(), e.name);
    EXPECT_EQ(tool->GetKind(), e.kind);
    EXPECT_DOUBLE_EQ(tool->Values().overallDiameter, e.diameter);
    EXPECT_DOUBLE_EQ(tool->Values().overallLength, e.length);
    EXPECT_DOUBLE_EQ(tool->Values().cuttingDepth, e.fluteLength);
    ASSERT_TRUE(assembly->GetMainHolder());
    ASSERT_EQ(assembly->GetMainHolder()->GetSegments().size(), 1u);
    EXPECT_DOUBLE_EQ(assembly->GetMainHolder()->GetSegments()[0].lowerDiameter, e.holderDiameter);
    EXPECT_DOUBLE_EQ(assembly->GetMainHolder()->GetSegments()[0].length, 25);
    EXPECT_EQ(tool->OpParams().GetFeedRate(), 0);
    EXPECT_EQ(tool->OpParams().GetRetractRate(), 10000);
    EXPECT_EQ(tool->OpParams().GetSpindleSpeed(), 0);
    const Cnc::Tool::TlCustomProfile profile = tool->GetCustomProfile();
    if (e.custom) {
      // Drawn on a level of its own, named after the tool and hidden.
      EXPECT_EQ(profile.source, 2);
      ASSERT_TRUE(document.levels.contains(profile.level));
      EXPECT_EQ(document.levels.at(profile.level).name, e.name);
      EXPECT_FALSE(document.levels.at(profile.level).visible);
      EXPECT_GT(std::count_if(document.entities.begin(), document.entities.end(),
                              [&](const McEntity& entity) { return entity.level == profile.level; }),
                2);
    } else {
      EXPECT_EQ(profile.source, 0);
    }
  }

  // The custom tool named, then the summary with the warning about the missing feeds.
  const std::vector<std::string> texts = messages.Texts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[texts.size() - 2], std::string(expected[0].name) +
                                         "\n\n\n上記の工具は、その形状がMastercam標準工具として表現できないた"
                                         "め、\nカスタム工具として出力します。"
                                         "\n\nツールパス計算は、カスタム工具を想定していません。\nシミュレー"
                                         "ション、その他の動作確認は十分に行って"
                                         "ください。");
  EXPECT_EQ(texts.back(),
            "2本、カレントに工具を追加しました。\n\nツールパス→工具マネージャにて、工具を確認・保存できます。"
            "\n\n\n以下工具に、送り or 回転の設定がありません。\nご注意ください。\n"
            "ロングネックスクエア φ5\nボールエンドミル φ20\n");
}

}  // namespace
