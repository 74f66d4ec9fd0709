// The program cindralVelk as the plug-in starts it: its command line, its title and its ways
// out, driven by real X input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/testing/ChildProcess.h"
#include "platform/testing/TemporaryFolder.h"
#include "platform/testing/XConnection.h"
#include "platform/testing/XInput.h"
#include "platform/testing/XWindows.h"

namespace {

class BrowserProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!screen.CanTakeInput()) GTEST_SKIP() << "no X display with XTest (run under xvfb-run -a)";
    // A copy of its own, with the libraries it finds beside itself: its settings files beside
    // it are this test's.
    const std::filesystem::path bin = std::filesystem::path(CINDRAL_VELK).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(bin))
      if (entry.path().extension() == ".so")
        std::filesystem::copy_file(entry.path(), folder.Path() / entry.path().filename());
    std::filesystem::copy_file(CINDRAL_VELK, folder.Path() / "cindralVelk");
  }
  platform::testing::ChildProcess Start(
      const std::vector<std::string>& arguments,
      platform::testing::ChildProcess::EnvironmentChanges environment = {}) {
    environment["HOME"] = folder.Path().string();
    environment["XDG_CONFIG_HOME"] = (folder.Path() / "config").string();
    return platform::testing::ChildProcess((folder.Path() / "cindralVelk").string(), arguments, environment);
  }

  // The program's window titled `title`, waited for.
  std::optional<platform::testing::ShownWindow> WaitForWindow(const platform::testing::ChildProcess& program,
                                                              const std::string& title) {
    return platform::testing::WaitForWindow(screen.Display(),
                                            platform::testing::TitledExactly(title, program.Pid()));
  }
  void RequestClose(const platform::testing::ShownWindow& window) {
    platform::testing::RequestClose(screen.Display(), window.id);
  }

  // Presses `keySym` with the keyboard on `window`, as a person at its keyboard would: the
  // pointer over it, and the key once the server has given it the keyboard.
  void PressKey(const platform::testing::ShownWindow& window, unsigned long keySym) {
    platform::testing::XInput input(screen.Display());
    input.MoveTo(window.rect.x + 200, window.rect.y + 300);
    ASSERT_TRUE(platform::testing::GiveFocus(screen.Display(), window.id))
        << "the window never took the keyboard";
    input.Tap(keySym);
  }

  platform::testing::TemporaryFolder folder{"browser-program"};
  platform::testing::XConnection screen;
};

TEST_F(BrowserProgram, WithOneArgumentTheTitleEndsInVAndEscEndsItWithoutAToolFile) {
  const std::string toolFile = (folder.Path() / "convertToolFile.txt3").string();
  platform::testing::ChildProcess browser = Start({toolFile});
  const auto window = WaitForWindow(browser, "Cindral  Velk v");
  ASSERT_TRUE(window) << "no window titled \"Cindral  Velk v\"";
  PressKey(*window, XK_Escape);
  EXPECT_EQ(browser.Wait(), 0);
  EXPECT_FALSE(std::filesystem::exists(toolFile));
}

TEST_F(BrowserProgram, TheTitleEndsWithTheVersionTextAndTheCloseBoxEndsItWithoutAToolFile) {
  const std::string toolFile = (folder.Path() / "convertToolFile.txt3").string();
  platform::testing::ChildProcess browser = Start({toolFile, "2021.0.1"});
  const auto window = WaitForWindow(browser, "Cindral  Velk v2021.0.1");
  ASSERT_TRUE(window);
  RequestClose(*window);
  EXPECT_EQ(browser.Wait(), 0);
  EXPECT_FALSE(std::filesystem::exists(toolFile));
}

// The host passes its bytes as they are; the locale it runs under must not change them.
TEST_F(BrowserProgram, AJapaneseVersionTextReachesTheTitleUnchangedUnderTheCLocale) {
  const std::string toolFile = (folder.Path() / "工具" / "convertToolFile.txt3").string();
  platform::testing::ChildProcess browser = Start({toolFile, "1.0版"}, {{"LC_ALL", "C"}, {"LANG", "C"}});
  const auto window = WaitForWindow(browser, "Cindral  Velk v1.0版");
  ASSERT_TRUE(window) << "no window titled \"Cindral  Velk v1.0版\"";
  RequestClose(*window);
  EXPECT_EQ(browser.Wait(), 0);
}

}  // namespace
