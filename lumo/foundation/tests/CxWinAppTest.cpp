/*
 * Tests the application base by starting copies of the probe program as child processes and
 * comparing the one line each prints. The fixture gives each test its own temporary home folder
 * and locale. It copies the probe under a name unique to this process and test, because the
 * single-instance name comes from the copy's file title. Run starts a probe that must exit with
 * status 0. The tests cover the already-running report, the removal of a leftover log named after
 * the program, and how the data folder is built from the common documents folder, a key, the
 * product name and the file description.
 */
#include "lumo/foundation/CxWinApp.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/testing/ChildProcess.h"
#include "platform/testing/TemporaryFolder.h"

using platform::testing::ChildProcess;
using platform::testing::TemporaryFolder;

namespace {

// copy_file throws if the target already exists, so each name can be used only once per folder;
// the returned path is the one to run.
std::string CopyOfProbe(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::copy_file(CX_WIN_APP_PROBE, folder / name);
  return (folder / name).string();
}

// Runs the application-base probe in a home folder of its own.
class CxWinAppStart : public ::testing::Test {
 protected:
  // HOME points at the test's folder and XDG_CONFIG_HOME is unset, so known folders resolve under
  // that home. The other locale variables are unset so LANG alone picks the language of the
  // version strings.
  ChildProcess::EnvironmentChanges Environment(const char* lang = "en_US.UTF-8") const {
    return {{"HOME", home.string()},  {"XDG_CONFIG_HOME", std::nullopt}, {"LANG", lang},
            {"LC_ALL", std::nullopt}, {"LANGUAGE", std::nullopt},        {"LC_MESSAGES", std::nullopt}};
  }
  // The line the probe prints, or "no output".
  std::string Run(const std::string& program, const std::vector<std::string>& arguments = {}) const {
    ChildProcess probe(program, arguments, Environment());
    // If the probe ends without printing, "no output" makes the comparison fail with a readable
    // message instead of a crash.
    const std::string line = probe.ReadLine().value_or("no output");
    EXPECT_EQ(probe.Wait(), 0) << program;
    return line;
  }
  std::string Expected(int alreadyRunning, int held, const std::string& dataFolder) const {
    return "alreadyRunning=" + std::to_string(alreadyRunning) + " held=" + std::to_string(held) +
           " dataFolder=" + dataFolder;
  }
  // No user-dirs file is written, so the common documents folder is home/Public, followed by the
  // probe's product name and its English file description.
  std::filesystem::path DataFolder() const {
    return home / "Public" / "LumoProbe" / "Probe of the application base";
  }

  // Must stay declared before home and probeProgram: members are initialised in declaration order,
  // and both use this folder's path.
  TemporaryFolder folder;
  const std::filesystem::path& home = folder.Path();
  // A copy of the probe for this test run alone: its file title names the single-instance
  // mutex, which tests running side by side (also from other build folders) must not share.
  const std::string probeProgram =
      CopyOfProbe(home, "probe-" + std::to_string(getpid()) + "-" +
                            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(CxWinAppStart, ASecondInstanceIsToldAndANewOneRunsAfterTheFirstHasEnded) {
  // With --hold the first probe keeps running, and so keeps holding its name, until its input is
  // closed.
  ChildProcess first(probeProgram, {"--hold"}, Environment());
  ASSERT_EQ(first.ReadLine().value_or(""), Expected(0, 1, DataFolder().string()));

  // A second start under the same file title still prints the same data folder and exits 0, but
  // reports it was already running and holds nothing.
  EXPECT_EQ(Run(probeProgram), Expected(1, 0, DataFolder().string()));

  // Another file title is another name.
  const std::filesystem::path other = home / ("OtherProbe-" + std::to_string(getpid()));
  // The copy has another file title, so it gets a name of its own and holds it while the first
  // still runs.
  std::filesystem::copy_file(probeProgram, other);
  EXPECT_EQ(Run(other.string()), Expected(0, 1, DataFolder().string()));

  // Closing input ends the first probe's read loop, so it exits and frees the name; a later start
  // then holds it again.
  first.CloseInput();
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_EQ(Run(probeProgram), Expected(0, 1, DataFolder().string()));
}

TEST_F(CxWinAppStart, TheLeftoverLogFileGoesAtEveryStartAlsoInASecondInstance) {
  std::filesystem::create_directories(DataFolder());
  // The probe copy's name has no dot, so its file name and file title are the same text.
  const std::filesystem::path log =
      DataFolder() / (std::filesystem::path(probeProgram).filename().string() + ".log");
  const std::filesystem::path unrelated = DataFolder() / "notes.log";
  std::ofstream(log) << "left over";
  std::ofstream(unrelated) << "kept";

  ChildProcess first(probeProgram, {"--hold"}, Environment());
  ASSERT_TRUE(first.ReadLine());
  EXPECT_FALSE(std::filesystem::exists(log));

  std::ofstream(log) << "left over again";
  // A start that finds itself already running still deletes the log.
  Run(probeProgram);
  EXPECT_FALSE(std::filesystem::exists(log));
  // Only the log named after the program is removed; other files in the data folder stay.
  EXPECT_TRUE(std::filesystem::exists(unrelated));
}

// The key is inserted between the common documents folder and the product name.
TEST_F(CxWinAppStart, TheDataFolderJoinsTheRegistryKeyProductNameAndFileDescription) {
  EXPECT_EQ(
      Run(probeProgram, {"--registry-key", "Velk"}),
      Expected(0, 1, (home / "Public" / "Velk" / "LumoProbe" / "Probe of the application base").string()));
}

TEST_F(CxWinAppStart, TheBlockOfTheInterfaceLanguageNamesTheDataFolder) {
  // Under a Japanese LANG the last part of the data folder is the Japanese file description.
  ChildProcess probe(probeProgram, {}, Environment("ja_JP.UTF-8"));
  EXPECT_EQ(probe.ReadLine().value_or(""),
            Expected(0, 1, (home / "Public" / "LumoProbe" / "基盤の試験").string()));
  EXPECT_EQ(probe.Wait(), 0);
}

}  // namespace
