/*
 * Tests Process, Run, FindProgram and OpenDocument against a probe program that reports its
 * working directory, its arguments and one variable as NUL-ended texts on standard output.
 * RunProbe connects the probe's output to a pipe, reads all of it and only then waits, so each
 * report pairs the outcome with the parsed texts. The lookup tests run in a fixture that sets PATH
 * and the working directory, and restores the directory afterwards.
 */
#include "platform/process/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/RecordingOpener.h"
#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/TemporaryFolder.h"
#include "platform/testing/WaitUntil.h"

namespace platform::process {
namespace {

using platform::testing::RecordingOpener;
using platform::testing::ScopedEnvironment;
using platform::testing::TemporaryFolder;
using platform::testing::WaitUntil;
using platform::testing::WriteBytes;

// The probe's report: its working directory, its arguments, then the value of PROBE_VARIABLE.
struct Report {
  Outcome outcome;
  std::vector<std::string> texts;
};

Report RunProbe(Command command) {
  int ends[2];
  // O_CLOEXEC keeps both ends from reaching the child or any other program started meanwhile; the
  // child gets the write end only as its duplicated standard output.
  EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
  command.standardOutput = ends[1];
  Process process(command);
  // The parent's write end must be closed, or read would never see end of file.
  close(ends[1]);
  std::string bytes;
  char chunk[512];
  for (ssize_t count; (count = read(ends[0], chunk, sizeof chunk)) > 0;) {
    bytes.append(chunk, static_cast<std::size_t>(count));
  }
  close(ends[0]);
  // Waiting only after the pipe is drained keeps a probe with more output than the pipe holds from
  // blocking forever.
  Report report{process.Wait(), {}};
  // Splits at each NUL; an empty argument shows up as an empty text, and bytes after the last NUL
  // are dropped.
  for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1) {
    report.texts.push_back(bytes.substr(start, end - start));
  }
  return report;
}

void WriteProgram(const std::string& path, const std::string& text) {
  WriteBytes(path, text);
  // owner_all adds execute permission, without which the lookup skips the file.
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TEST(Process, ArgumentsArriveUnchangedInTheGivenWorkingDirectoryAndEnvironment) {
  const TemporaryFolder folder("process");
  // Blanks, quotes, shell characters and an empty string show that no shell sits between the
  // caller and the probe.
  const std::vector<std::string> arguments{"1",    "two words", "\"quoted\"", "it's", "", "日本語のテキスト",
                                           "a\\b", "$HOME",     "; rm -rf x", "*"};
  Command command(PROCESS_PROBE, arguments);
  command.workingDirectory = folder.Path().string();
  command.environment = {{"PROBE_VARIABLE", "値 with blanks"}, {"PROBE_EXIT", "0"}};
  const Report report = RunProbe(command);
  EXPECT_TRUE(report.outcome.Succeeded()) << report.outcome.Text();
  // getcwd in the probe reports the resolved path, so the expectation is made canonical too.
  std::vector<std::string> expected{std::filesystem::canonical(folder.Path()).string()};
  expected.insert(expected.end(), arguments.begin(), arguments.end());
  expected.push_back("値 with blanks");
  EXPECT_EQ(report.texts, expected);
}

TEST(Process, ChildKeepsThisEnvironmentAndWorkingDirectoryUnlessTold) {
  ScopedEnvironment environment;
  environment.Set("PROBE_VARIABLE", "inherited");
  const std::string here = std::filesystem::current_path().string();
  Command command(PROCESS_PROBE);
  EXPECT_EQ(RunProbe(command).texts, (std::vector<std::string>{here, "inherited"}));
  // A null value removes the inherited variable from the child's copy, so the probe reports unset.
  command.environment = {{"PROBE_VARIABLE", std::nullopt}};
  EXPECT_EQ(RunProbe(command).texts, (std::vector<std::string>{here, "unset"}));
}

TEST(Process, ExitCodeAndSignalAreReported) {
  for (const int code : {0, 3, 255}) {
    Command command(PROCESS_PROBE);
    command.environment = {{"PROBE_EXIT", std::to_string(code)}};
    const Outcome outcome = platform::process::Run(command);
    EXPECT_EQ(outcome.kind, Outcome::Kind::Exited);
    EXPECT_EQ(outcome.value, code);
    EXPECT_EQ(outcome.Succeeded(), code == 0);
    EXPECT_EQ(outcome.Text(), "exit code " + std::to_string(code));
  }
  Process sleeper(Command("/bin/sleep", {"30"}));
  ASSERT_TRUE(sleeper.Started());
  // Poll gives an empty optional while the program still runs.
  EXPECT_FALSE(sleeper.Poll());
  kill(sleeper.Id(), SIGKILL);
  const Outcome outcome = sleeper.Wait();
  EXPECT_EQ(outcome.kind, Outcome::Kind::Signalled);
  EXPECT_EQ(outcome.value, SIGKILL);
  EXPECT_EQ(outcome.Text(), "ended by signal 9");
  EXPECT_EQ(sleeper.Poll()->kind, Outcome::Kind::Signalled);
}

TEST(Process, AMovedFromProcessLeavesTheChildToItsNewOwner) {
  Command command(PROCESS_PROBE);
  command.environment = {{"PROBE_EXIT", "7"}};
  Process first(command);
  Process second(std::move(first));
  EXPECT_FALSE(first.Started());
  // The moved-from object reports NotStarted at once instead of waiting on an id of -1.
  EXPECT_FALSE(first.Wait().Started());
  EXPECT_FALSE(first.Poll()->Started());
  const Outcome outcome = second.Wait();
  EXPECT_EQ(outcome.kind, Outcome::Kind::Exited);
  EXPECT_EQ(outcome.value, 7);
}

TEST(Process, FailedStartsSayWhy) {
  const TemporaryFolder folder("process");
  WriteBytes(folder.File("plain.txt"), "not a program\n");
  Command inMissingFolder(PROCESS_PROBE);
  inMissingFolder.workingDirectory = folder.File("no such folder");
  // An empty program is rejected with ENOENT before posix_spawn is called; a plain file and a
  // folder fail exec with EACCES, and a missing working directory fails chdir with ENOENT.
  const struct {
    Command command;
    int error;
  } cases[] = {
      {Command(folder.File("missing")), ENOENT},
      {Command(""), ENOENT},
      {Command(folder.File("plain.txt")), EACCES},
      {Command(folder.Path().string()), EACCES},
      {inMissingFolder, ENOENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command.program + " in " + c.command.workingDirectory);
    Process process(c.command);
    EXPECT_FALSE(process.Started());
    const Outcome outcome = process.Wait();
    EXPECT_EQ(outcome.kind, Outcome::Kind::NotStarted);
    EXPECT_EQ(outcome.value, c.error);
    EXPECT_FALSE(outcome.Succeeded());
    EXPECT_EQ(outcome.Text().rfind("not started: ", 0), 0u) << outcome.Text();
  }
}

// Three folders each holding a program "tool": the first folder, the working directory, PATH.
class ProgramLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const TemporaryFolder* folder : {&first, &working, &onPath}) {
      WriteProgram(folder->File("tool"), "#!/bin/sh\n");
    }
    WriteBytes(onPath.File("data"), "");
    WriteProgram(working.File("only-here"), "#!/bin/sh\n");
    // The empty entry between the colons is dropped, so the working directory is searched only as
    // FindProgram's own second folder.
    environment.Set("PATH", ("/nonexistent::" + onPath.Path().string()).c_str());
    std::filesystem::current_path(working.Path());
  }
  void TearDown() override { std::filesystem::current_path(kept); }

  // Captured before SetUp changes the directory, so TearDown can return there.
  const std::filesystem::path kept = std::filesystem::current_path();
  const TemporaryFolder first{"first"};
  const TemporaryFolder working{"working"};
  const TemporaryFolder onPath{"on-path"};
  ScopedEnvironment environment;
};

TEST_F(ProgramLookup, SearchesTheFirstFolderThenTheWorkingDirectoryThenPath) {
  const std::string firstFolder = first.Path().string();
  EXPECT_EQ(FindProgram("tool", firstFolder), first.File("tool"));
  std::filesystem::remove(first.File("tool"));
  // Compared canonically, because the found path is built from current_path and may reach the
  // folder by another route.
  EXPECT_EQ(std::filesystem::canonical(FindProgram("tool", firstFolder)),
            std::filesystem::canonical(working.File("tool")));
  std::filesystem::remove(working.File("tool"));
  EXPECT_EQ(FindProgram("tool", firstFolder), onPath.File("tool"));
  std::filesystem::remove(onPath.File("tool"));
  EXPECT_EQ(FindProgram("tool", firstFolder), "");
  // Not executable: skipped like a missing file.
  EXPECT_EQ(FindProgram("data", firstFolder), "");
  EXPECT_EQ(FindProgram("", firstFolder), "");
}

TEST_F(ProgramLookup, FoundInTheWorkingDirectoryGivesAnAbsolutePath) {
  const std::string found = FindProgram("only-here", first.Path().string());
  EXPECT_TRUE(std::filesystem::path(found).is_absolute()) << found;
  EXPECT_EQ(std::filesystem::canonical(found), std::filesystem::canonical(working.File("only-here")));
}

TEST_F(ProgramLookup, ANameWithASlashIsTakenAsAPath) {
  // A name with a slash comes back unchanged, with no check that the file exists.
  EXPECT_EQ(FindProgram("./tool", first.Path().string()), "./tool");
  EXPECT_EQ(FindProgram("/nonexistent/tool", first.Path().string()), "/nonexistent/tool");
}

TEST(ProgramLookupByDefault, SearchesTheRunningProgramsFolderFirst) {
  // Without a first folder, the running program's folder is searched first; the probe is expected
  // to be built beside the test program.
  EXPECT_EQ(FindProgram(std::filesystem::path(PROCESS_PROBE).filename().string()),
            std::filesystem::canonical(PROCESS_PROBE).string());
}

TEST(OpenDocument, HandsEachAddressOverAsOneArgumentAndReturnsWhileTheOpenerStillRuns) {
  RecordingOpener opener(RecordingOpener::Runs::Held);
  const std::vector<std::string> addresses{
      "https://www.example.com/search?q=超硬 エンドミル&x='a'\"b\";ls",
      "https://www.example.com/s?k=EM%231+X%2B1",
      "-h",
  };
  // The third address looks like an option, yet it must still arrive as the opener's one argument.
  for (const std::string& address : addresses) EXPECT_TRUE(OpenDocument(address)) << address;
  std::vector<std::string> sorted = addresses;
  std::sort(sorted.begin(), sorted.end());
  // The openers run at the same time, so the recorded addresses are compared with the sorted list.
  EXPECT_TRUE(WaitUntil([&] { return opener.Addresses() == sorted; }, 10000));
  // All three still running shows that OpenDocument returned without waiting for any of them.
  EXPECT_EQ(opener.Running(), 3u) << "an opener was waited for";
  opener.Release();
  EXPECT_TRUE(opener.AllEnded()) << "an opener that ended is left as a zombie";
}

TEST(OpenDocument, OnlyAnOpenerOnPathIsTaken) {
  const TemporaryFolder bin("bin");
  WriteProgram(bin.File("xdg-open"), "#!/bin/sh\n");
  ScopedEnvironment environment;
  environment.Set("PATH", "/nonexistent");
  const std::filesystem::path kept = std::filesystem::current_path();
  // An xdg-open in the working directory must be ignored, because only PATH is searched.
  std::filesystem::current_path(bin.Path());
  const bool opened = OpenDocument("https://www.example.com/");
  // Restored at once, so later tests run in the original directory.
  std::filesystem::current_path(kept);
  EXPECT_FALSE(opened);
}

}  // namespace
}  // namespace platform::process
