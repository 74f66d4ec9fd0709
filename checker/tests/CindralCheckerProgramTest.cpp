#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/testing/ChildProcess.h"
#include "platform/testing/TemporaryFolder.h"
#include "platform/testing/XConnection.h"
#include "platform/testing/XWindows.h"

using platform::testing::ChildProcess;
using platform::testing::ShownWindow;
using platform::testing::TemporaryFolder;
using platform::testing::TitledExactly;

namespace {

constexpr const char* kTitle = "Cindral";

// Runs copies of the checker program as a person would, in a home folder of their own.
class CheckerProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!screen.IsOpen()) {
      GTEST_SKIP() << "no X display (run under xvfb-run -a)";
    }
  }

  // A copy of the program under a file title of its own, which names its single-instance
  // mutex and its log file: tests running side by side, or a copy left running by an earlier
  // run, never share it. The shared libraries that lie beside the program come along, as in
  // the installation folder.
  std::string CopyOfProgram(const std::string& name) {
    const std::filesystem::path bin = folder.Path() / "bin";
    std::filesystem::create_directories(bin);
    const std::filesystem::path copy = bin / (name + "-" + std::to_string(getpid()));
    std::filesystem::copy_file(CINDRAL_CHECKER, copy);
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(CINDRAL_CHECKER).parent_path())) {
      const std::filesystem::path library = bin / entry.path().filename();
      if (entry.path().extension() == ".so" && !std::filesystem::exists(library)) {
        std::filesystem::create_symlink(entry.path(), library);
      }
    }
    return copy.string();
  }
  ChildProcess::EnvironmentChanges Environment() const {
    return {{"HOME", folder.Path().string()}, {"XDG_CONFIG_HOME", (folder.Path() / "config").string()},
            {"LANG", "ja_JP.UTF-8"},          {"LC_ALL", std::nullopt},
            {"LANGUAGE", std::nullopt},       {"LC_MESSAGES", std::nullopt}};
  }
  // The program's shown window, waited for.
  std::optional<ShownWindow> WaitForWindow(const ChildProcess& program) {
    return platform::testing::WaitForWindow(screen.Display(), TitledExactly(kTitle, program.Pid()));
  }
  int CountWindows(const ChildProcess& program) {
    return static_cast<int>(
        platform::testing::ShownWindows(screen.Display(), TitledExactly(kTitle, program.Pid())).size());
  }
  // Closes the program's window and waits for the program to end.
  void Close(ChildProcess& program, const ShownWindow& window) {
    platform::testing::RequestClose(screen.Display(), window.id);
    EXPECT_EQ(program.Wait(), 0);
  }

  TemporaryFolder folder;
  platform::testing::XConnection screen;
};

TEST_F(CheckerProgram, ASecondInstanceEndsAtOnceWithoutAWindowAndANewOneStartsAfterTheFirst) {
  const std::string program = CopyOfProgram("CheckerSecondInstance");
  ChildProcess first(program, {}, Environment());
  const auto window = WaitForWindow(first);
  ASSERT_TRUE(window);

  ChildProcess second(program, {}, Environment());
  EXPECT_EQ(second.Wait(5000), 0) << "ends at once";
  EXPECT_EQ(CountWindows(second), 0);
  EXPECT_EQ(CountWindows(first), 1);

  Close(first, *window);
  ChildProcess third(program, {}, Environment());
  const auto thirdWindow = WaitForWindow(third);
  ASSERT_TRUE(thirdWindow);
  Close(third, *thirdWindow);
}

TEST_F(CheckerProgram, TheDialogReopensWhereItWasClosed) {
  const std::string program = CopyOfProgram("CheckerReopens");
  {
    ChildProcess first(program, {}, Environment());
    const auto window = WaitForWindow(first);
    ASSERT_TRUE(window);
    platform::testing::MoveWindow(screen.Display(), window->id, 211, 143);
    Close(first, *window);
  }
  const std::string profile = [&] {
    std::ifstream file(folder.Path() / "config" / "Velk" / "CindralChecker.ini");
    return std::string(std::istreambuf_iterator<char>(file), {});
  }();
  EXPECT_NE(profile.find("102=flags(1),showCmd(0),ptMin(-1,-1),ptMax(-1,-1),rcNormal(211,"),
            std::string::npos)
      << profile;

  ChildProcess again(program, {}, Environment());
  const auto window = WaitForWindow(again);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->rect.x, 211);
  EXPECT_EQ(window->rect.y, 143);
  Close(again, *window);
}

TEST_F(CheckerProgram, TheLeftoverLogFileIsGoneAfterAStart) {
  // The registry key is set after the base start-up: it is no part of the data folder.
  const std::filesystem::path dataFolder = folder.Path() / "Public" / "CindralChecker" / "CindralChecker";
  std::filesystem::create_directories(dataFolder);
  const std::filesystem::path program = CopyOfProgram("CindralChecker");
  const std::filesystem::path log = dataFolder / (program.filename().string() + ".log");
  std::ofstream(log) << "left over";
  std::ofstream(dataFolder / "other.log") << "kept";

  ChildProcess checker(program.string(), {}, Environment());
  const auto window = WaitForWindow(checker);
  ASSERT_TRUE(window);
  EXPECT_FALSE(std::filesystem::exists(log));
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "other.log"));
  Close(checker, *window);
}

}  // namespace
