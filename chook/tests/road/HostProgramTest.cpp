// The host program as a person uses it: a copy of it with the plug-in in its
// add-ins folder and a stand-in browser that confirms two tools; its button
// pressed and its message boxes answered with real X input.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "chook/tests/ToolExamples.h"
#include "chook/tests/ToolFileFixture.h"
#include "chook/tests/road/XSession.h"
#include "platform/testing/ChildProcess.h"
#include "platform/testing/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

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
    if (!road::CanDriveDisplay()) GTEST_SKIP() << "no X display or no xdotool (run under xvfb-run -a)";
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
    const auto window = road::WaitForWindow(kHostTitle, kStepTimeoutMs);
    ASSERT_TRUE(window) << "the host program did not open";
    const auto geometry = road::GeometryOf(*window);
    ASSERT_TRUE(geometry);
    road::ClickAt(geometry->x + kButtonX, geometry->y + kButtonY);
  }

  // Waits for the host's next message box (captioned like the host, smaller
  // than its window), saves the screen and presses the box's OK button, the
  // one button at the middle of its bottom.
  void AnswerMessage(const std::string& screenshot) {
    ASSERT_TRUE(road::WaitForWindowCount(kHostTitle, 2, kStepTimeoutMs))
        << "no message box for " << screenshot;
    std::optional<road::WindowGeometry> box;
    unsigned long boxWindow = 0;
    for (unsigned long window : road::ShownWindows(kHostTitle)) {
      const auto geometry = road::GeometryOf(window);
      if (geometry && (!box || geometry->width * geometry->height < box->width * box->height)) {
        box = geometry;
        boxWindow = window;
      }
    }
    ASSERT_TRUE(box);
    EXPECT_TRUE(road::SaveScreenshot(std::string(SCREENSHOT_FOLDER) + "/" + screenshot + ".png"));
    road::ClickAt(box->x + box->width / 2, box->y + box->height - kOkButtonFromBottom);
    // The next box may follow at once: this one is gone when its window is.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStepTimeoutMs);
    while (std::ranges::count(road::ShownWindows(kHostTitle), boxWindow) > 0) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the box stayed: " << screenshot;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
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

  // A browser that says it has started and stays open until the test lets it confirm.
  void InstallWaitingBrowser() {
    std::ofstream(installation / "cindralVelk")
        << "#!/bin/sh\ntouch '" << Started() << "'\n"
        << "i=0\nwhile [ ! -e '" << Release() << "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n"
        << "cp '" << (folder.Path() / "tools.txt3").string() << "' \"$1\"\n";
  }
  std::string Started() const { return (folder.Path() / "browser-started").string(); }
  std::string Release() const { return (folder.Path() / "release-browser").string(); }
  // Waits until the browser has started, then for the screen to settle.
  bool WaitForBrowser() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStepTimeoutMs);
    while (!fs::exists(Started())) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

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
  const auto window = road::WaitForWindow(kHostTitle, kStepTimeoutMs);
  ASSERT_TRUE(window);
  const auto geometry = road::GeometryOf(*window);
  ASSERT_TRUE(geometry);
  EXPECT_TRUE(road::WaitForSteadyContent(*geometry, kStepTimeoutMs));
  EXPECT_TRUE(road::SaveScreenshot(std::string(SCREENSHOT_FOLDER) + "/host-tools-imported.png"));
}

// The part of `window`'s picture (Snapshot) that lies in `part`, both in screen pixels.
std::vector<unsigned char> Crop(const std::vector<unsigned char>& picture, const road::WindowGeometry& window,
                                const road::WindowGeometry& part) {
  std::vector<unsigned char> cropped;
  for (int y = part.y; y < part.y + part.height; ++y) {
    const auto row = picture.begin() + ((y - window.y) * window.width + (part.x - window.x)) * 3;
    cropped.insert(cropped.end(), row, row + part.width * 3);
  }
  return cropped;
}

// The host is blocked while the browser runs: its window must show what the command did
// before it started the browser, not what it showed at the moment of the press.
TEST_F(HostProgram, WhileTheBrowserRunsThePressedButtonIsUpAndTheAnsweredBoxIsGone) {
  InstallWaitingBrowser();
  platform::testing::ChildProcess program((host / "mastercam").string(), {}, Environment());
  const auto window = road::WaitForWindow(kHostTitle, kStepTimeoutMs);
  ASSERT_TRUE(window) << "the host program did not open";
  const auto frame = road::GeometryOf(*window);
  ASSERT_TRUE(frame);
  const road::WindowGeometry button{frame->x + kButtonX - 25, frame->y + kButtonY - 8, 50, 16};

  // The button held down until its pressed look shows, then released: the command runs.
  road::PointAt(frame->x + kButtonX, frame->y + kButtonY);
  ASSERT_TRUE(road::WaitForSteadyContent(button, kStepTimeoutMs));
  const std::vector<unsigned char> hovered = road::Snapshot(button);
  road::PressButton();
  ASSERT_TRUE(road::WaitForChange(button, hovered, kStepTimeoutMs)) << "the button never looked pressed";
  const std::vector<unsigned char> pressed = road::Snapshot(button);
  road::ReleaseButton();
  ASSERT_TRUE(WaitForBrowser()) << "the browser did not start";
  EXPECT_TRUE(road::SaveScreenshot(std::string(SCREENSHOT_FOLDER) + "/host-during-browser.png"));
  EXPECT_TRUE(road::Snapshot(button) != pressed) << "the button still looks pressed";
  std::ofstream(Release()).close();
  AnswerMessage("host-custom-tools");
  AnswerMessage("host-summary");

  // Now the driver is missing: the question box, answered Yes with the pointer, before the
  // browser starts.
  fs::remove(Started());
  fs::remove(Release());
  std::ofstream(folder.Path() / "connection.ini") << "driver={No Such Driver}\nserver=h\nuser=u\npassword=\n";
  ASSERT_TRUE(road::WaitForSteadyContent(*frame, kStepTimeoutMs));
  const std::vector<unsigned char> before = road::Snapshot(*frame);
  road::ClickAt(frame->x + kButtonX, frame->y + kButtonY);
  ASSERT_TRUE(road::WaitForWindowCount(kHostTitle, 2, kStepTimeoutMs)) << "no driver question";
  std::optional<road::WindowGeometry> box;
  for (unsigned long shown : road::ShownWindows(kHostTitle))
    if (shown != *window) box = road::GeometryOf(shown);
  ASSERT_TRUE(box);
  ASSERT_TRUE(box->x >= frame->x && box->y >= frame->y && box->x + box->width <= frame->x + frame->width &&
              box->y + box->height <= frame->y + frame->height)
      << "the box lies beyond the window";
  road::ClickAt(box->x + box->width * 3 / 4, box->y + box->height - kOkButtonFromBottom);  // Yes
  ASSERT_TRUE(WaitForBrowser()) << "the browser did not start";
  EXPECT_TRUE(road::SaveScreenshot(std::string(SCREENSHOT_FOLDER) + "/host-during-browser-after-box.png"));
  EXPECT_EQ(road::ShownWindows(kHostTitle), std::vector<unsigned long>{*window}) << "the box is still shown";
  EXPECT_TRUE(Crop(road::Snapshot(*frame), *frame, *box) == Crop(before, *frame, *box))
      << "the window still shows the box";
  std::ofstream(Release()).close();
  AnswerMessage("host-custom-tools-again");
  AnswerMessage("host-summary-again");
}

}  // namespace
