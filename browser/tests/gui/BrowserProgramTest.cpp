// The program cindralVelk as the plug-in starts it: its command line, its title and its ways
// out, driven by real X input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "checker/tests/X11Windows.h"
#include "platform/testing/ChildProcess.h"
#include "platform/testing/TemporaryFolder.h"

namespace {

class BrowserProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    xDisplay = XOpenDisplay(nullptr);
    if (!windows.IsOpen() || !xDisplay) GTEST_SKIP() << "no X display (run under xvfb-run -a)";
    // A copy of its own, with the libraries it finds beside itself: its settings files beside
    // it are this test's.
    const std::filesystem::path bin = std::filesystem::path(CINDRAL_VELK).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(bin))
      if (entry.path().extension() == ".so")
        std::filesystem::copy_file(entry.path(), folder.Path() / entry.path().filename());
    std::filesystem::copy_file(CINDRAL_VELK, folder.Path() / "cindralVelk");
  }
  void TearDown() override {
    if (xDisplay) XCloseDisplay(xDisplay);
  }

  platform::testing::ChildProcess Start(
      const std::vector<std::string>& arguments,
      platform::testing::ChildProcess::EnvironmentChanges environment = {}) {
    environment["HOME"] = folder.Path().string();
    environment["XDG_CONFIG_HOME"] = (folder.Path() / "config").string();
    return platform::testing::ChildProcess((folder.Path() / "cindralVelk").string(), arguments, environment);
  }

  // Presses `keysym` with the keyboard on `window`, as a person at its keyboard would.
  void PressKey(unsigned long window, const char* keysym) {
    const auto place = windows.Position(window);
    ASSERT_TRUE(place);
    XTestFakeMotionEvent(xDisplay, -1, place->first + 200, place->second + 300, CurrentTime);
    XSetInputFocus(xDisplay, window, RevertToParent, CurrentTime);
    XSync(xDisplay, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const KeyCode code = XKeysymToKeycode(xDisplay, XStringToKeysym(keysym));
    XTestFakeKeyEvent(xDisplay, code, True, CurrentTime);
    XTestFakeKeyEvent(xDisplay, code, False, CurrentTime);
    XSync(xDisplay, False);
  }

  platform::testing::TemporaryFolder folder{"browser-program"};
  X11Display windows;
  Display* xDisplay = nullptr;
};

TEST_F(BrowserProgram, WithOneArgumentTheTitleEndsInVAndEscEndsItWithoutAToolFile) {
  const std::string toolFile = (folder.Path() / "convertToolFile.txt3").string();
  platform::testing::ChildProcess browser = Start({toolFile});
  const auto window = windows.WaitForWindow(browser.Pid(), "Cindral  Velk v");
  ASSERT_TRUE(window) << "no window titled \"Cindral  Velk v\"";
  PressKey(*window, "Escape");
  EXPECT_EQ(browser.Wait(), 0);
  EXPECT_FALSE(std::filesystem::exists(toolFile));
}

TEST_F(BrowserProgram, TheTitleEndsWithTheVersionTextAndTheCloseBoxEndsItWithoutAToolFile) {
  const std::string toolFile = (folder.Path() / "convertToolFile.txt3").string();
  platform::testing::ChildProcess browser = Start({toolFile, "2021.0.1"});
  const auto window = windows.WaitForWindow(browser.Pid(), "Cindral  Velk v2021.0.1");
  ASSERT_TRUE(window);
  windows.RequestClose(*window);
  EXPECT_EQ(browser.Wait(), 0);
  EXPECT_FALSE(std::filesystem::exists(toolFile));
}

// The host passes its bytes as they are; the locale it runs under must not change them.
TEST_F(BrowserProgram, AJapaneseVersionTextReachesTheTitleUnchangedUnderTheCLocale) {
  const std::string toolFile = (folder.Path() / "工具" / "convertToolFile.txt3").string();
  platform::testing::ChildProcess browser = Start({toolFile, "1.0版"}, {{"LC_ALL", "C"}, {"LANG", "C"}});
  const auto window = windows.WaitForWindow(browser.Pid(), "Cindral  Velk v1.0版");
  ASSERT_TRUE(window) << "no window titled \"Cindral  Velk v1.0版\"";
  windows.RequestClose(*window);
  EXPECT_EQ(browser.Wait(), 0);
}

}  // namespace
