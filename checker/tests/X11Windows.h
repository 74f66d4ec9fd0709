#pragma once
// The top-level windows of other processes on the X display, for tests that run programs.

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct _XDisplay;

// A connection to the display named by DISPLAY.
class X11Display {
 public:
  X11Display();
  ~X11Display();
  X11Display(const X11Display&) = delete;
  X11Display& operator=(const X11Display&) = delete;

  bool IsOpen() const { return display != nullptr; }

  // The shown top-level windows of process `pid` titled `title`.
  int CountWindows(pid_t pid, const std::string& title);
  // Such a window, waited for up to `timeoutMs` milliseconds.
  std::optional<unsigned long> WaitForWindow(pid_t pid, const std::string& title, int timeoutMs = 20000);

  // Position of the window on the screen, in pixels.
  std::optional<std::pair<int, int>> Position(unsigned long window);
  void Move(unsigned long window, int x, int y);
  // Asks the window to close, as a window manager's close command does.
  void RequestClose(unsigned long window);

 private:
  std::vector<unsigned long> ShownWindows(pid_t pid, const std::string& title);

  _XDisplay* display = nullptr;
};
