// The host program as a person uses it: a copy of it with the plug-in in its
// add-ins folder and a stand-in browser that confirms two tools; its button
// pressed and its message boxes answered with real X input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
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
using platform::testing::Picture;
using platform::testing::ScreenRect;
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

// The part of `picture` that the profile drawing's blue pen has drawn on (in the picture's
// coordinates); empty when it has drawn nothing.
ScreenRect ProfileInk(const Picture& picture) {
  int left = picture.width, top = picture.height, right = -1, bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const unsigned char* rgb = &picture.rgb[3 * (static_cast<std::size_t>(y) * picture.width + x)];
      if (rgb[0] > 60 || rgb[1] > 60 || rgb[2] < 200) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? ScreenRect{} : ScreenRect{left, top, right - left + 1, bottom - top + 1};
}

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
    // Mapped is not yet painted.
    EXPECT_TRUE(platform::testing::WaitForSteadyPicture(
        screen.Display(), box->rect,
        [](const Picture& picture) { return platform::testing::HasContent(picture); }, kStepTimeoutMs))
        << "the box stayed blank: " << screenshot;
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

  // A browser that says it has started and stays open until the test lets it confirm.
  void InstallWaitingBrowser() {
    std::ofstream(installation / "cindralVelk")
        << "#!/bin/sh\ntouch '" << Started() << "'\n"
        << "i=0\nwhile [ ! -e '" << Release() << "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n"
        << "cp '" << (folder.Path() / "tools.txt3").string() << "' \"$1\"\n";
  }
  std::string Started() const { return (folder.Path() / "browser-started").string(); }
  std::string Release() const { return (folder.Path() / "release-browser").string(); }
  bool WaitForBrowser() const {
    return platform::testing::WaitUntil([&] { return fs::exists(Started()); }, kStepTimeoutMs);
  }
  // Lets the waiting browser confirm, and answers the two boxes of the import.
  void ReleaseBrowser(const std::string& screenshots) {
    std::ofstream(Release()).close();
    AnswerMessage(screenshots + "-custom-tools");
    AnswerMessage(screenshots + "-summary");
    fs::remove(Started());
    fs::remove(Release());
  }

  // Runs the command in a host program of its own, the browser confirming `tools`, and returns
  // what the window shows once its picture is steady; the window is still there then.
  void ShowImported(const std::vector<chook::ToolFileRecord>& tools, const std::string& screenshot,
                    Picture& shown) {
    // The window of a host program before this one may still be going.
    ASSERT_TRUE(platform::testing::WaitUntil(
        [&] { return ShownWindows(screen.Display(), TitleMatching(kHostTitle)).empty(); }, kStepTimeoutMs));
    std::vector<chook::fixture::ToolLines> lines;
    for (const chook::ToolFileRecord& tool : tools) lines.push_back(chook::fixture::LinesOf(tool));
    std::ofstream(folder.Path() / "tools.txt3", std::ios::binary) << chook::fixture::FileBytes(lines);
    platform::testing::ChildProcess program((host / "mastercam").string(), {}, Environment());
    RunCommand();
    AnswerMessage(screenshot + "-custom-tools");
    AnswerMessage(screenshot + "-summary");
    const std::vector<std::string> report = Report(program);
    ASSERT_GE(report.size(), 2u);
    ASSERT_EQ(report[1], "tools: " + std::to_string(tools.size()));
    const auto window =
        platform::testing::WaitForWindow(screen.Display(), TitleMatching(kHostTitle), kStepTimeoutMs);
    ASSERT_TRUE(window);
    const auto picture = platform::testing::WaitForSteadyPicture(
        screen.Display(), window->rect,
        [](const Picture& picture) { return platform::testing::HasContent(picture); }, kStepTimeoutMs);
    ASSERT_TRUE(picture) << "the window stayed blank: " << screenshot;
    EXPECT_TRUE(platform::testing::SaveScreenshot(screen.Display(), screenshot + ".png"));
    ASSERT_EQ(ShownWindows(screen.Display(), TitleMatching(kHostTitle)).size(), 1u)
        << "the host's window went: " << screenshot;
    shown = *picture;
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

// A tool file may carry a NaN dimension: the host draws what it can of that tool, and the sound
// tool's profile beside it exactly as when it comes alone.
TEST_F(HostProgram, DrawsTheSoundToolsProfileBesideAToolWithANanDimension) {
  chook::ToolFileRecord sound = chook::examples::NeckedFlatEndmill();
  sound.NAME = "首付きエンドミル φ10";
  chook::ToolFileRecord broken = sound;
  broken.NAME = "首付きエンドミル NaN";
  broken.DIA = NAN;

  Picture alone, beside;
  ShowImported({sound}, "host-sound-tool-alone", alone);
  if (HasFatalFailure()) return;
  ShowImported({sound, broken}, "host-beside-nan-dimension", beside);
  if (HasFatalFailure()) return;
  // The sound tool comes first, so its profile lies at the left of the drawing either way, at
  // the scale its 75 mm height gives.
  const ScreenRect ink = ProfileInk(alone);
  ASSERT_GT(ink.height, 200) << "the sound tool's profile is not drawn";
  const ScreenRect place{ink.x - 4, ink.y - 4, ink.width + 8, ink.height + 8};
  const ScreenRect whole{0, 0, alone.width, alone.height};
  EXPECT_TRUE(platform::testing::Crop(beside, whole, place) == platform::testing::Crop(alone, whole, place))
      << "the sound tool's profile is drawn otherwise beside the NaN one";
  EXPECT_GT(ProfileInk(beside).width, place.width) << "nothing of the NaN tool is drawn";
}

// The host is blocked while the browser runs: its window must show what the command did
// before it started the browser, not what it showed at the moment of the press.
TEST_F(HostProgram, WhileTheBrowserRunsThePressedButtonIsUpAndTheAnsweredBoxIsGone) {
  InstallWaitingBrowser();
  platform::testing::ChildProcess program((host / "mastercam").string(), {}, Environment());
  const auto window =
      platform::testing::WaitForWindow(screen.Display(), TitleMatching(kHostTitle), kStepTimeoutMs);
  ASSERT_TRUE(window) << "the host program did not open";
  const ScreenRect& frame = window->rect;
  const ScreenRect button{frame.x + kButtonX - 25, frame.y + kButtonY - 8, 50, 16};
  const auto steady = [&](const ScreenRect& rect, const std::function<bool(const Picture&)>& accept) {
    return platform::testing::WaitForSteadyPicture(screen.Display(), rect, accept, kStepTimeoutMs);
  };

  // The button held down until it looks pressed, then released: the command runs.
  input.MoveTo(frame.x + kButtonX, frame.y + kButtonY);
  const auto hovered =
      steady(button, [](const Picture& picture) { return platform::testing::HasContent(picture); });
  ASSERT_TRUE(hovered);
  input.Press(1);
  const auto pressed = steady(button, [&](const Picture& picture) { return picture != *hovered; });
  ASSERT_TRUE(pressed) << "the button never looked pressed";
  input.Release(1);
  ASSERT_TRUE(WaitForBrowser()) << "the browser did not start";
  EXPECT_TRUE(platform::testing::SaveScreenshot(screen.Display(), "host-during-browser.png"));
  EXPECT_TRUE(platform::testing::ReadScreen(screen.Display(), button) != *pressed)
      << "the button still looks pressed";
  ReleaseBrowser("host-during-browser");

  // Now the driver is missing: its question, answered Yes with the pointer, before the browser.
  std::ofstream(folder.Path() / "connection.ini") << "driver={No Such Driver}\nserver=h\nuser=u\npassword=\n";
  const auto before =
      steady(frame, [](const Picture& picture) { return platform::testing::HasContent(picture); });
  ASSERT_TRUE(before);
  input.ClickAt(frame.x + kButtonX, frame.y + kButtonY);
  std::optional<ShownWindow> box;
  ASSERT_TRUE(platform::testing::WaitUntil(
      [&] {
        for (const ShownWindow& shown : ShownWindows(screen.Display(), TitleMatching(kHostTitle)))
          if (shown.id != window->id) box = shown;
        return box.has_value();
      },
      kStepTimeoutMs))
      << "no driver question";
  const ScreenRect& place = box->rect;
  ASSERT_TRUE(place.x >= frame.x && place.y >= frame.y && place.x + place.width <= frame.x + frame.width &&
              place.y + place.height <= frame.y + frame.height)
      << "the box lies beyond the window";
  input.ClickAt(place.x + place.width * 3 / 4, place.y + place.height - kOkButtonFromBottom);  // Yes
  ASSERT_TRUE(WaitForBrowser()) << "the browser did not start";
  EXPECT_TRUE(platform::testing::SaveScreenshot(screen.Display(), "host-during-browser-after-box.png"));
  EXPECT_EQ(ShownWindows(screen.Display(), TitleMatching(kHostTitle)).size(), 1u) << "the box is still shown";
  EXPECT_TRUE(platform::testing::ReadScreen(screen.Display(), place) ==
              platform::testing::Crop(*before, frame, place))
      << "the window still shows the box";
  ReleaseBrowser("host-during-browser-again");
}

}  // namespace
