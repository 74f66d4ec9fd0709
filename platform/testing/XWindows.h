#pragma once
// The shown top-level windows of an X display, found by title and process, for tests that look
// at the windows of their own process or of the programs they started.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/ScreenRect.h"

struct _XDisplay;

namespace platform::testing {

struct ShownWindow {
  unsigned long id = 0;
  // The title as a window manager shows it: the UTF-8 name, which a program sets whatever its
  // locale, else the legacy name.
  std::string title;
  pid_t pid = 0;  // 0 when the window does not say
  ScreenRect rect;
  // The kind its program gives it, the first _NET_WM_WINDOW_TYPE by name (kToolTipWindow ...);
  // empty when it does not say.
  std::string type;
};

inline constexpr const char* kToolTipWindow = "_NET_WM_WINDOW_TYPE_TOOLTIP";

using WindowMatch = std::function<bool(const ShownWindow&)>;

// The process that `window` says it belongs to (_NET_WM_PID); 0 when it does not say.
pid_t WindowPid(_XDisplay* display, unsigned long window);

// Windows titled exactly `title`, of the process `pid` when it is given.
WindowMatch TitledExactly(const std::string& title, std::optional<pid_t> pid = std::nullopt);
// Windows whose title the regular expression `pattern` finds (ECMAScript: "^Cindral  Velk v").
WindowMatch TitleMatching(const std::string& pattern);

// The shown top-level windows that `match` takes, bottom to top.
std::vector<ShownWindow> ShownWindows(_XDisplay* display, const WindowMatch& match = {});

// The topmost window that `match` takes, waited for up to `timeoutMs`.
std::optional<ShownWindow> WaitForWindow(_XDisplay* display, const WindowMatch& match, int timeoutMs = 20000);

// Moves `window` to `x`, `y` of the screen.
void MoveWindow(_XDisplay* display, unsigned long window, int x, int y);
// Puts `window` above every other window; the server has done it on return.
void RaiseWindow(_XDisplay* display, unsigned long window);
// Asks `window` to close, as a window manager's close command does.
void RequestClose(_XDisplay* display, unsigned long window);
// Gives `window` the keyboard (without a window manager nobody else does) and waits up to
// `timeoutMs` until the server says that it has it.
bool GiveFocus(_XDisplay* display, unsigned long window, int timeoutMs = 5000);

}  // namespace platform::testing
