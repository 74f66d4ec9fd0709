// How fast the browser shows its window: from the start of `cindralVelk` (two arguments,
// working directory its folder) to its main window mapped, beside a minimal wx dialog program
// started the same way, alternately, ten rounds each; and from a press of the host's Cindral
// command to the browser's window, beside starting the browser directly. Each start is timed
// from the spawn to the server's notice that the window is mapped. Needs a display with XTest
// and GLX; no catalogue (the browser connects only when it searches).
//
//   xvfb-run -a -s "-screen 0 1600x1200x24 +extension GLX +render -noreset"
//   build/bin/browser_startup_benchmark

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/ChildProcess.h"
#include "platform/testing/ScreenPixels.h"
#include "platform/testing/TemporaryFolder.h"
#include "platform/testing/WaitUntil.h"
#include "platform/testing/WindowMapWatch.h"
#include "platform/testing/XConnection.h"
#include "platform/testing/XInput.h"
#include "platform/testing/XWindows.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using platform::testing::ChildProcess;
using platform::testing::WindowMapWatch;

constexpr int kRounds = 10;
constexpr double kGoal = 1.3;
constexpr int kTimeoutMs = 30000;
// The host's command button, pixels from its window's corner.
constexpr int kCommandX = 40;
constexpr int kCommandY = 20;

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

class StartupBench {
 public:
  StartupBench() {
    // The browser's profile and settings of these runs touch nothing else.
    std::ofstream(folder.Path() / "connection.ini")
        << "driver={PostgreSQL Unicode}\nserver=h\nuser=u\npassword=\n";
    environment = {{"HOME", folder.Path().string()},
                   {"XDG_CONFIG_HOME", (folder.Path() / "config").string()},
                   {"CINDRAL_DB_SETTINGS", (folder.Path() / "connection.ini").string()}};
  }

  bool CanRun() const { return screen.CanTakeInput(); }

  // From the spawn of `program` to its first top-level window mapped; the window is closed and
  // the program's end waited for.
  std::optional<double> StartToWindow(const std::string& program, const std::vector<std::string>& arguments) {
    WindowMapWatch watch(screen.Display());
    const Clock::time_point start = Clock::now();
    ChildProcess child(program, arguments, environment);
    const pid_t pid = child.Pid();
    const auto window = watch.Next([pid](pid_t owner) { return owner == pid; }, kTimeoutMs);
    if (!window) return std::nullopt;
    const double elapsed = Milliseconds(window->at - start);
    platform::testing::RequestClose(screen.Display(), window->id);
    child.Wait(kTimeoutMs);
    return elapsed;
  }

  // From the press of the host's command button to the browser's window mapped. The host is
  // started anew and waited for until its window shows; it ends with the round.
  std::optional<double> CommandToWindow() {
    ChildProcess host(CINDRAL_HOST_PROGRAM, {}, environment);
    const auto hostWindow = platform::testing::WaitForWindow(
        screen.Display(), platform::testing::TitleMatching("^Mastercam$"), kTimeoutMs);
    if (!hostWindow) return std::nullopt;
    const auto painted = platform::testing::WaitForSteadyPicture(
        screen.Display(), hostWindow->rect,
        [](const platform::testing::Picture& picture) { return platform::testing::HasContent(picture); },
        kTimeoutMs);
    if (!painted) return std::nullopt;
    WindowMapWatch watch(screen.Display());
    const pid_t hostPid = host.Pid();
    const Clock::time_point press = Clock::now();
    input.ClickAt(hostWindow->rect.x + kCommandX, hostWindow->rect.y + kCommandY);
    const auto browser =
        watch.Next([hostPid](pid_t owner) { return owner != 0 && owner != hostPid; }, kTimeoutMs);
    if (!browser) return std::nullopt;
    const double elapsed = Milliseconds(browser->at - press);
    // The host says that no tool file came: its box is left to the end of the host.
    platform::testing::RequestClose(screen.Display(), browser->id);
    platform::testing::WaitUntil(
        [&] {
          return platform::testing::ShownWindows(screen.Display(),
                                                 platform::testing::TitleMatching("^Mastercam$"))
                     .size() == 2;
        },
        kTimeoutMs);
    return elapsed;
  }

 private:
  platform::testing::TemporaryFolder folder{"browser-startup"};
  ChildProcess::EnvironmentChanges environment;
  platform::testing::XConnection screen;
  platform::testing::XInput input{screen.Display()};
};

void Report(const char* what, const std::vector<double>& times) {
  std::printf("  %-44s %8.1f ms median (%zu rounds, %.1f to %.1f)\n", what, Median(times), times.size(),
              times.empty() ? 0.0 : *std::min_element(times.begin(), times.end()),
              times.empty() ? 0.0 : *std::max_element(times.begin(), times.end()));
}

void Ratio(const char* what, double value, double baseline) {
  const double ratio = baseline > 0 ? value / baseline : 0;
  std::printf("  %-44s %8.2f   (goal <= %.2f: %s)\n", what, ratio, kGoal, ratio <= kGoal ? "met" : "NOT met");
}

}  // namespace

int main() {
  StartupBench bench;
  if (!bench.CanRun()) {
    std::fprintf(stderr, "no X display with XTest (run under xvfb-run -a)\n");
    return 1;
  }
  // The browser starts in its folder with the tool file's path and the version, as the plug-in
  // starts it.
  const fs::path browser = CINDRAL_BROWSER_PROGRAM;
  fs::current_path(browser.parent_path());
  const std::vector<std::string> browserArguments = {
      (browser.parent_path() / "convertToolFile.txt3").string(), "1.0.0.1"};

  std::vector<double> minimal, direct, command;
  for (int round = 0; round < kRounds; ++round) {
    if (const auto time = bench.StartToWindow(CINDRAL_MINIMAL_DIALOG, {})) minimal.push_back(*time);
    if (const auto time = bench.StartToWindow(browser.string(), browserArguments)) direct.push_back(*time);
    if (const auto time = bench.CommandToWindow()) command.push_back(*time);
  }

  std::printf("Start to main window mapped, alternately:\n");
  Report("minimal wx dialog", minimal);
  Report("cindralVelk started directly", direct);
  Ratio("cindralVelk / minimal dialog", Median(direct), Median(minimal));
  std::printf("The host's Cindral command to the browser's window:\n");
  Report("command press to browser window mapped", command);
  Ratio("command / browser started directly", Median(command), Median(direct));
  const bool complete = minimal.size() == kRounds && direct.size() == kRounds && command.size() == kRounds;
  if (!complete) std::fprintf(stderr, "some rounds did not show their window in time\n");
  return complete ? 0 : 1;
}
