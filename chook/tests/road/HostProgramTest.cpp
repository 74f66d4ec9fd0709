// The host program as a person uses it: a copy of it with the plug-in in its
// add-ins folder and a stand-in browser that confirms two tools; its button
// pressed and its message boxes answered with real X input.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "chook/tests/ToolExamples.h"
#include "chook/tests/ToolFileFixture.h"
#include "platform/testing/ChildProcess.h"
#include "platform/testing/ScreenPixels.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/TemporaryFolder.h"
#include "platform/testing/WaitUntil.h"
#include "platform/testing/XConnection.h"
#include "platform/testing/XInput.h"
#include "platform/testing/XWindows.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::ShownWindow;
using platform::testing::ShownWindows;
using platform::testing::TitleMatching;

constexpr int kStepTimeoutMs = 20000;
const std::string kHostTitle = "^Mastercam$";
// The command button, the first control of the window (pixels from its corner).
constexpr int kButtonX = 40;
constexpr int kButtonY = 20;
// A message box's OK button, pixels above the box's bottom edge.
constexpr int kOkButtonFromBottom = 16;

class HostProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!screen.CanTakeInput()) GTEST_SKIP() << "no X display with XTest (run under xvfb-run -a)";
    fs::create_directories(installation);
    // The program with the libraries beside it, which it finds through its
    // run path relative to its own folder.
    for (const fs::directory_entry& file :
         fs::directory_iterator(fs::path(MASTERCAM_HOST_PROGRAM).parent_path())) {
      if (file.is_regular_file() && file.path().extension() == ".so")
        fs::copy_file(file, host / file.path().filename());
    }
    fs::copy_file(MASTERCAM_HOST_PROGRAM, host / "mastercam");
    fs::copy_file(VELK_CINDRAL, host / "chooks" / "Velk_Cindral.so");

    chook::ToolFileRecord custom = chook::examples::NeckedFlatEndmill();
    custom.NAME = "首付きエンドミル φ10";
    chook::ToolFileRecord standard = chook::examples::PlainTool(200, 6, 3);
    standard.NAME = "ボールエンドミル φ6";
    const fs::path tools = folder.Path() / "tools.txt3";
    std::ofstream(tools, std::ios::binary)
        << chook::fixture::FileBytes({chook::fixture::LinesOf(custom), chook::fixture::LinesOf(standard)});
    std::ofstream(installation / "cindralVelk") << "#!/bin/sh\ncp '" << tools.string() << "' \"$1\"\n";
    fs::permissions(installation / "cindralVelk", fs::perms(0755));
    std::ofstream(folder.Path() / "connection.ini")
        << "driver={PostgreSQL Unicode}\nserver=h\nuser=u\npassword=\n";
  }

  platform::testing::ChildProcess::EnvironmentChanges Environment() const {
    return {{"HOME", folder.Path().string()},
            {"XDG_CONFIG_HOME", (folder.Path() / "config").string()},
            {"CINDRAL_DB_SETTINGS", (folder.Path() / "connection.ini").string()}};
  }

  // Presses the host's command button.
  void RunCommand() {
    const auto window =
        platform::testing::WaitForWindow(screen.Display(), TitleMatching(kHostTitle), kStepTimeoutMs);
    ASSERT_TRUE(window) << "the host program did not open";
    input.ClickAt(window->rect.x + kButtonX, window->rect.y + kButtonY);
  }

  // Waits for the host's next message box (captioned like the host, smaller
  // than its window), saves the screen and presses the box's OK button, the
  // one button at the middle of its bottom.
  void AnswerMessage(const std::string& screenshot) {
    ASSERT_TRUE(platform::testing::WaitUntil(
        [&] { return ShownWindows(screen.Display(), TitleMatching(kHostTitle)).size() == 2; },
        kStepTimeoutMs))
        << "no message box for " << screenshot;
    std::optional<ShownWindow> box;
    for (const ShownWindow& window : ShownWindows(screen.Display(), TitleMatching(kHostTitle))) {
      if (!box || window.rect.width * window.rect.height < box->rect.width * box->rect.height) box = window;
    }
    ASSERT_TRUE(box);
    EXPECT_TRUE(platform::testing::SaveScreenshot(screen.Display(), screenshot + ".png"));
    input.ClickAt(box->rect.x + box->rect.width / 2, box->rect.y + box->rect.height - kOkButtonFromBottom);
    // The next box may follow at once: this one is gone when its window is.
    const auto boxIsGone = [&] {
      const auto match = [&](const ShownWindow& window) { return window.id == box->id; };
      return ShownWindows(screen.Display(), match).empty();
    };
    ASSERT_TRUE(platform::testing::WaitUntil(boxIsGone, kStepTimeoutMs)) << "the box stayed: " << screenshot;
  }

  // The document report the host prints after the command, up to its levels.
  static std::vector<std::string> Report(platform::testing::ChildProcess& program) {
    std::vector<std::string> lines;
    while (const auto line = program.ReadLine(kStepTimeoutMs)) {
      if (*line == "levels:") break;
      lines.push_back(*line);
    }
    return lines;
  }

  platform::testing::XConnection screen;
  platform::testing::XInput input{screen.Display()};
  platform::testing::TemporaryFolder folder;
  const fs::path host = folder.Path() / "mastercam";
  const fs::path installation = host / "chooks" / "VELKCHOOK" / "Cindral";
};

TEST_F(HostProgram, RefusesTheCommandForADocumentWithoutMachineGroup) {
  platform::testing::ChildProcess program((host / "mastercam").string(), {"--no-machine-group"},
                                          Environment());
  RunCommand();
  AnswerMessage("host-no-machine-group");
  EXPECT_EQ(Report(program), (std::vector<std::string>{"machine groups: 0", "tools: 0"}));
}

TEST_F(HostProgram, ShowsTheToolsAndTheDrawnProfileThatTheCommandImported) {
  platform::testing::ChildProcess program((host / "mastercam").string(), {}, Environment());
  RunCommand();
  AnswerMessage("host-custom-tools");
  AnswerMessage("host-summary");
  const std::vector<std::string> report = Report(program);
  ASSERT_EQ(report.size(), 4u);
  EXPECT_EQ(report[1], "tools: 2");
  EXPECT_NE(report[2].find("Name 首付きエンドミル φ10, Kind flat end mill, Diameter 10,"), std::string::npos)
      << report[2];
  EXPECT_NE(report[2].find("Profile drawn on level 100000"), std::string::npos) << report[2];
  EXPECT_NE(report[3].find("Name ボールエンドミル φ6, Kind ball end mill, Diameter 6,"), std::string::npos)
      << report[3];
  const auto window =
      platform::testing::WaitForWindow(screen.Display(), TitleMatching(kHostTitle), kStepTimeoutMs);
  ASSERT_TRUE(window);
  EXPECT_TRUE(platform::testing::WaitForSteadyPicture(
      screen.Display(), window->rect,
      [](const auto& picture) { return platform::testing::HasContent(picture); }, kStepTimeoutMs));
  EXPECT_TRUE(platform::testing::SaveScreenshot(screen.Display(), "host-tools-imported.png"));
}

}  // namespace
