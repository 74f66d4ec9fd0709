/*
 * Drives an X display from outside by running xdotool as a child process and parsing its text
 * output. Xdotool collects the output lines and reports nothing when the process cannot start or
 * exits nonzero. The window queries build on ShownWindows, and the wait helpers poll it every 50
 * ms until a condition holds or a deadline passes. The input helpers send pointer moves, clicks
 * and keys and ignore whether xdotool succeeded.
 */
#include "chook/tests/road/XSession.h"

#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "platform/testing/ChildProcess.h"

namespace road {
namespace {

// Pause between polls in the wait helpers; a 200 ms timeout allows about five checks.
constexpr auto kPollInterval = std::chrono::milliseconds(50);

// xdotool's output lines, or nothing when it failed.
std::optional<std::vector<std::string>> Xdotool(const std::vector<std::string>& arguments) {
  platform::testing::ChildProcess xdotool(kXdotool, arguments);
  if (!xdotool.Started()) return std::nullopt;
  std::vector<std::string> lines;
  while (const std::optional<std::string> line = xdotool.ReadLine(10000)) lines.push_back(*line);
  // Output is read to the end before the exit status is checked, so a nonzero exit discards the
  // lines already read and the caller sees only failure.
  if (xdotool.Wait(10000) != 0) return std::nullopt;
  return lines;
}

}  // namespace

// Each output line is one window id in decimal; a search that finds nothing gives an empty list
// rather than an error.
std::vector<unsigned long> ShownWindows(const std::string& pattern) {
  std::vector<unsigned long> windows;
  // xdotool ends with 1 when it finds nothing.
  if (const auto found = Xdotool({"search", "--onlyvisible", "--name", pattern})) {
    for (const std::string& line : *found) windows.push_back(std::stoul(line));
  }
  return windows;
}

namespace {

// The first window in xdotool's order, or nothing when none matches.
std::optional<unsigned long> ShownWindow(const std::string& pattern) {
  const std::vector<unsigned long> windows = ShownWindows(pattern);
  if (windows.empty()) return std::nullopt;
  return windows.front();
}

}  // namespace

// The executable check comes first, so no process is started when xdotool is missing; the geometry
// query then succeeds only when the display opens.
bool CanDriveDisplay() { return access(kXdotool, X_OK) == 0 && Xdotool({"getdisplaygeometry"}).has_value(); }

std::optional<unsigned long> WaitForWindow(const std::string& pattern, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    // The window is looked for before the deadline is checked, so even a zero timeout looks once,
    // and the last look can fall after the deadline.
    if (const auto window = ShownWindow(pattern)) return window;
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollInterval);
  }
}

bool WaitForWindowCount(const std::string& pattern, int count, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // An exact count is required, so this fails while more than `count` windows stay shown; a count
  // of 0 behaves like WaitUntilGone.
  while (static_cast<int>(ShownWindows(pattern).size()) != count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

bool WaitUntilGone(const std::string& pattern, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (ShownWindow(pattern)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

// Parses the NAME=value lines of the --shell output; lines without '=' and other names are
// skipped, and a missing name leaves its field 0. For "WIDTH=640" the '=' is at 5, the name is
// "WIDTH" and the value is 640.
std::optional<WindowGeometry> GeometryOf(unsigned long window) {
  const auto lines = Xdotool({"getwindowgeometry", "--shell", std::to_string(window)});
  if (!lines) return std::nullopt;
  WindowGeometry geometry;
  for (const std::string& line : *lines) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals);
    const int value = std::atoi(line.c_str() + equals + 1);
    if (name == "X") geometry.x = value;
    if (name == "Y") geometry.y = value;
    if (name == "WIDTH") geometry.width = value;
    if (name == "HEIGHT") geometry.height = value;
  }
  return geometry;
}

void ClickAt(int x, int y) {
  // PointAt passes --sync, which waits until the pointer has moved, so the click lands at (x, y).
  PointAt(x, y);
  Xdotool({"click", "1"});
}

void PointAt(int x, int y) { Xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)}); }

void PressButton() { Xdotool({"mousedown", "1"}); }

void ReleaseButton() { Xdotool({"mouseup", "1"}); }

void PressKey(const std::string& key) { Xdotool({"key", key}); }

}  // namespace road
