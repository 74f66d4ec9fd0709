#pragma once
// Windows of other processes found by name, real X input (xdotool, through
// XTest) and pictures of the screen, for the tests that drive programs from
// outside as a person would.

#include <optional>
#include <string>
#include <vector>

namespace road {

inline constexpr const char* kXdotool = "/usr/bin/xdotool";

// The rectangle of a window on the screen, in pixels.
struct WindowGeometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// True when xdotool is installed and the display named by DISPLAY opens.
bool CanDriveDisplay();

// A shown window whose name matches the regular expression `pattern`,
// waited for up to `timeoutMs` milliseconds; nothing when none appeared.
std::optional<unsigned long> WaitForWindow(const std::string& pattern, int timeoutMs);

// The shown windows whose name matches `pattern`, as xdotool lists them.
std::vector<unsigned long> ShownWindows(const std::string& pattern);

// True once exactly `count` shown windows match `pattern`, waited for up to
// `timeoutMs`.
bool WaitForWindowCount(const std::string& pattern, int count, int timeoutMs);

// True once no shown window matches `pattern`, waited for up to `timeoutMs`.
bool WaitUntilGone(const std::string& pattern, int timeoutMs);

std::optional<WindowGeometry> GeometryOf(unsigned long window);

// Moves the pointer to (x, y) on the screen and clicks the left button.
void ClickAt(int x, int y);
// Moves the pointer to (x, y) on the screen.
void PointAt(int x, int y);
// Presses or releases the left button where the pointer is.
void PressButton();
void ReleaseButton();
// Presses and releases a key, by its X name ("space", "Down").
void PressKey(const std::string& key);

// Saves the whole screen as a PNG file; false when that fails.
bool SaveScreenshot(const std::string& pngFile);

// True when the screen's rectangle holds more than a plain background: more
// than `minimumPixels` pixels differ from its most common colour.
bool RegionHasContent(const WindowGeometry& region, int minimumPixels = 20);

// The screen's pixels in the rectangle (RGB, row by row); empty when they
// cannot be read.
std::vector<unsigned char> Snapshot(const WindowGeometry& region);

// True once the rectangle differs from `before` and then stays the same for a
// few polls, waited for up to `timeoutMs`.
bool WaitForChange(const WindowGeometry& region, const std::vector<unsigned char>& before, int timeoutMs);

// True once the rectangle shows content (RegionHasContent) that stays the
// same for a few polls, waited for up to `timeoutMs`.
bool WaitForSteadyContent(const WindowGeometry& region, int timeoutMs);

}  // namespace road
