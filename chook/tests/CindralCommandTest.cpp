// The real plug-in file loaded into the host stand-in as the host loads it,
// its command run against an installation folder whose browser is a small
// script that records how it was started and may leave a tool file.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "chook/tests/PluginLoading.h"
#include "chook/tests/ToolExamples.h"
#include "chook/tests/ToolFileFixture.h"
#include "platform/mastercam/Application.h"
#include "platform/mastercam/ChookEntry.h"
#include "platform/mastercam/Document.h"
#include "platform/mastercam/MessageBox.h"
#include "platform/process/Process.h"
#include "platform/testing/ChildProcess.h"
#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/TemporaryFolder.h"

namespace {

using namespace platform::mastercam;
namespace fs = std::filesystem;

// These texts must match, character for character, what the plug-in shows; kSummary2 is the
// summary for two added tools.
const std::string kNeedsMachine = "Cindralの起動には、マシン定義が必要です。";
const std::string kDriverQuestion =
    "SQL Server Native Clientがインストールされていません。　\nインストールしますか？";
const std::string kBrowserMissing = "Cindral実行ファイルが存在しません。";
const std::string kStartTrouble = "GUIエントリーの起動中にトラブルが発生しました。問題を解決して下さい";
const std::string kCannotRun = "何らかの要因で、Cindralが実行できません。";
const std::string kNoData = "Cindralからデータを受け取れませんでした。";
const std::string kSummary2 =
    "2本、カレントに工具を追加しました。\n\nツールパス→工具マネージャにて、工具を確認・保存できます。";

// What the stand-in browser does once started.
enum class Browser { Missing, NotStartable, ClosesWithoutConfirming, ConfirmsTwoTools };

class CindralCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDocument();
    // Points the host's add-ins folder at the temporary folder, with a trailing slash; the
    // installation folder lies below it, at VELKCHOOK/Cindral.
    CurrentDocument().folders[kMcFolderAddIns] = addIns.string() + "/";
    fs::create_directories(installation);
    // By default the settings name a driver for which the tests expect no installer question; only
    // the tests that switch to the uninstalled driver see kDriverQuestion.
    UseDriver("{PostgreSQL Unicode}");
  }
  void TearDown() override {
    if (plugin != nullptr) dlclose(plugin);
  }

  // Loads the plug-in file as the host does.
  void Load(const char* file = VELK_CINDRAL) {
    plugin = chook::fixture::LoadPlugin(file);
    ASSERT_NE(plugin, nullptr) << dlerror();
    // Both entry points are looked up under the exported names that the host uses.
    version = reinterpret_cast<ChookVersionEntry>(dlsym(plugin, kChookVersionEntry));
    main = reinterpret_cast<ChookMainEntry>(dlsym(plugin, kChookMainEntry));
    ASSERT_NE(version, nullptr);
    ASSERT_NE(main, nullptr);
  }

  // The installation's connection settings name `driver`.
  void UseDriver(const std::string& driver) {
    std::ofstream(folder.Path() / "connection.ini")
        << "driver=" << driver << "\nserver=127.0.0.1,1\nuser=u\npassword=\n";
    // The plug-in finds the connection settings through this environment variable.
    environment.Set("CINDRAL_DB_SETTINGS", (folder.Path() / "connection.ini").c_str());
  }

  void InstallBrowser(Browser kind) {
    // A missing browser means no file is written at BrowserFile at all.
    if (kind == Browser::Missing) return;
    const fs::path toolLines = folder.Path() / "tools.txt3";
    std::ofstream(toolLines, std::ios::binary) << chook::fixture::FileBytes(
        {chook::fixture::LinesOf(Named("Tool A")), chook::fixture::LinesOf(Named("Tool B"))});
    std::ofstream script(BrowserFile());
    // The script writes its call to a relative path, so browser-call.txt lands in its working
    // directory; BrowserCall reads it from the installation folder, which checks where the browser
    // was started.
    script << "#!/bin/sh\n"
           << "{ pwd; echo $#; for a in \"$@\"; do echo \"$a\"; done; } > browser-call.txt\n";
    // A confirming browser copies the two prepared tools to its first argument, the tool file path
    // the plug-in hands it.
    if (kind == Browser::ConfirmsTwoTools) script << "cp '" << toolLines.string() << "' \"$1\"\n";
    script.close();
    // Without the execute bit the script exists but cannot be started.
    fs::permissions(BrowserFile(), kind == Browser::NotStartable ? fs::perms(0644) : fs::perms(0755));
  }

  static chook::ToolFileRecord Named(const std::string& name) {
    chook::ToolFileRecord tool = chook::examples::PlainTool(100, 8);
    tool.NAME = name;
    return tool;
  }

  // Runs the command through m_main and returns the boxes it showed.
  std::vector<MessageRecord> Run(std::deque<MessageAnswer> answers = {}) {
    // Each box the command shows takes the next queued answer; m_main must return 0 whatever
    // happened.
    ScriptedResponder script(std::move(answers));
    ScopedMessageResponder installed(script);
    EXPECT_EQ(main(nullptr), 0);
    return script.Shown();
  }
  static std::vector<std::string> Texts(const std::vector<MessageRecord>& shown) {
    std::vector<std::string> texts;
    for (const MessageRecord& record : shown) texts.push_back(record.text);
    return texts;
  }

  // How the browser was started: working directory, argument count, arguments.
  std::vector<std::string> BrowserCall() const {
    // When the browser never ran the file is absent and the result is empty.
    std::ifstream file(installation / "browser-call.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  fs::path BrowserFile() const { return installation / "cindralVelk"; }
  fs::path ToolFile() const { return installation / "convertToolFile.txt3"; }
  // A stale single-tool file at the path the browser writes to, so the tests can check whether the
  // plug-in deletes it, leaves it or imports it.
  void LeaveOldToolFile() const {
    std::ofstream(ToolFile(), std::ios::binary)
        << chook::fixture::FileBytes({chook::fixture::LinesOf(Named("Old"))});
  }

  platform::testing::TemporaryFolder folder;
  platform::testing::ScopedEnvironment environment;
  const fs::path addIns = folder.Path() / "chooks";
  const fs::path installation = addIns / "VELKCHOOK" / "Cindral";
  void* plugin = nullptr;
  ChookVersionEntry version = nullptr;
  ChookMainEntry main = nullptr;
};

TEST_F(CindralCommand, VersionKeepsHostVersionsOfItsOwnSeriesAndOtherwiseAnswers2300) {
  Load();
  // Host versions from 2300 to 2399 come back unchanged; anything outside, such as 2400, 2299 or
  // 0, gets 2300.
  const std::pair<int, int> cases[] = {{2350, 2350}, {2300, 2300}, {2399, 2399},
                                       {2400, 2300}, {2299, 2300}, {0, 2300}};
  for (const auto& [host, expected] : cases) EXPECT_EQ(version(host), expected) << host;
}

TEST_F(CindralCommand, OnlyTheEntryPointsAreExported) {
  // Lists only the dynamic symbols the plug-in file defines; _init and _fini are dropped below
  // before the comparison.
  platform::testing::ChildProcess nm(platform::process::FindProgram("nm"),
                                     {"-D", "--defined-only", "--format=just-symbols", VELK_CINDRAL});
  ASSERT_TRUE(nm.Started());
  std::vector<std::string> symbols;
  while (const std::optional<std::string> symbol = nm.ReadLine()) {
    if (*symbol != "_init" && *symbol != "_fini") symbols.push_back(*symbol);
  }
  ASSERT_EQ(nm.Wait(), 0);
  std::sort(symbols.begin(), symbols.end());
  EXPECT_EQ(symbols, (std::vector<std::string>{"cindralVelk_chookEntry", "m_close", "m_main", "m_notify",
                                               "m_open", "m_version"}));
}

TEST_F(CindralCommand, AFileWithoutMachineGroupIsRefusedBeforeAnythingIsTouched) {
  Load();
  InstallBrowser(Browser::ConfirmsTwoTools);
  LeaveOldToolFile();
  // With no machine group only kNeedsMachine appears: the browser never runs, the old tool file
  // survives and no tool is added.
  CurrentDocument().mainMachineGroupCount = 0;
  EXPECT_EQ(Texts(Run()), std::vector<std::string>{kNeedsMachine});
  EXPECT_TRUE(BrowserCall().empty());
  EXPECT_TRUE(fs::exists(ToolFile()));
  EXPECT_TRUE(CurrentDocument().toolList.empty());
}

TEST_F(CindralCommand, DecliningTheDriverInstallerEndsBeforeTheBrowserIsLookedFor) {
  Load();
  // Names a driver that the plug-in treats as not installed, so it asks whether to install one.
  UseDriver("{Cindral Driver Not Installed}");
  LeaveOldToolFile();
  const std::vector<MessageRecord> shown = Run({MessageAnswer::No});
  ASSERT_EQ(Texts(shown), std::vector<std::string>{kDriverQuestion});
  EXPECT_EQ(shown[0].buttons, MessageButtons::YesNo);
  EXPECT_TRUE(CurrentDocument().shellExecutions.empty());
  // The browser is not installed, yet no kBrowserMissing box appears, so the command stops right
  // after the No answer; the old file is gone because it is deleted before the driver question.
  EXPECT_FALSE(fs::exists(ToolFile())) << "the old tool file is deleted first";
}

TEST_F(CindralCommand, AcceptingTheDriverInstallerStartsItAndTheBrowserAtOnce) {
  Load();
  UseDriver("{Cindral Driver Not Installed}");
  InstallBrowser(Browser::ConfirmsTwoTools);
  // After Yes the installer is started in the installation folder without parameters, and the
  // browser runs straight after it and imports its two tools.
  EXPECT_EQ(Texts(Run({MessageAnswer::Yes})), (std::vector<std::string>{kDriverQuestion, kSummary2}));
  ASSERT_EQ(CurrentDocument().shellExecutions.size(), 1u);
  const ShellExecuteCall& installer = CurrentDocument().shellExecutions[0];
  EXPECT_TRUE(installer.inFolder);
  EXPECT_EQ(installer.file, "SQL Server Native Client 11_x64.msi");
  EXPECT_EQ(installer.parameters, "");
  EXPECT_EQ(installer.folder, installation.string() + "/");
  EXPECT_EQ(CurrentDocument().toolList.size(), 2u);
}

TEST_F(CindralCommand, ABrowserThatIsMissingOrCannotStartIsReported) {
  Load();
  // No InstallBrowser call has been made yet, so the first run finds no browser.
  EXPECT_EQ(Texts(Run()), std::vector<std::string>{kBrowserMissing});

  InstallBrowser(Browser::NotStartable);
  const std::vector<MessageRecord> shown = Run();
  // A browser file that cannot be executed gives two boxes, the first one an error titled 警告, and
  // the script never writes its call.
  ASSERT_EQ(Texts(shown), (std::vector<std::string>{kStartTrouble, kCannotRun}));
  EXPECT_EQ(shown[0].caption, "警告");
  EXPECT_EQ(shown[0].icon, MessageIcon::Error);
  EXPECT_TRUE(BrowserCall().empty());
}

TEST_F(CindralCommand, ABrowserClosedWithoutConfirmingImportsNothingNotEvenAnOldToolFile) {
  Load();
  InstallBrowser(Browser::ClosesWithoutConfirming);
  LeaveOldToolFile();
  // The browser did run, yet the old file had already been deleted, so nothing is imported and
  // kNoData is shown.
  EXPECT_EQ(Texts(Run()), std::vector<std::string>{kNoData});
  EXPECT_FALSE(BrowserCall().empty());
  EXPECT_TRUE(CurrentDocument().toolList.empty());
}

TEST_F(CindralCommand, TheBrowserStartsInTheInstallationWithTheToolFileAndVersionAndItsToolsAreImported) {
  Load();
  InstallBrowser(Browser::ConfirmsTwoTools);
  EXPECT_EQ(Texts(Run()), std::vector<std::string>{kSummary2});
  // Started in the installation folder with two arguments: the tool file path and the plug-in
  // version. The tools are added in file order.
  EXPECT_EQ(BrowserCall(),
            (std::vector<std::string>{installation.string(), "2", ToolFile().string(), "1.0.0.1"}));
  ASSERT_EQ(CurrentDocument().toolList.size(), 2u);
  EXPECT_EQ(CurrentDocument().toolList[0]->GetTool()->GetName(), "Tool A");
  EXPECT_EQ(CurrentDocument().toolList[1]->GetTool()->GetName(), "Tool B");
}

TEST_F(CindralCommand, BlanksOfTheProductVersionAreNotPassedToTheBrowser) {
  Load(VELK_CINDRAL_BLANK_VERSION);
  InstallBrowser(Browser::ClosesWithoutConfirming);
  Run();
  // This build's version is expected to reach the browser as 1,0,0,3, with no blanks in it.
  EXPECT_EQ(BrowserCall(),
            (std::vector<std::string>{installation.string(), "2", ToolFile().string(), "1,0,0,3"}));
}

}  // namespace
