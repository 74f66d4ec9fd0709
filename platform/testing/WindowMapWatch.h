#pragma once
// When top-level windows of the display are mapped, from the server's own notices: for timing
// how long a program takes to show its window, with no polling between the looks.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>

struct _XDisplay;

namespace platform::testing {

struct MappedWindow {
  unsigned long id = 0;
  pid_t pid = 0;                             // 0 when the window does not say
  std::chrono::steady_clock::time_point at;  // when the notice arrived
};

class WindowMapWatch {
 public:
  // Hears of every top-level window mapped on `display` from now on.
  explicit WindowMapWatch(_XDisplay* display);
  ~WindowMapWatch();
  WindowMapWatch(const WindowMapWatch&) = delete;
  WindowMapWatch& operator=(const WindowMapWatch&) = delete;

  // The next top-level window mapped whose process `takes` accepts, waited for up to
  // `timeoutMs`; the others mapped meanwhile are passed over.
  std::optional<MappedWindow> Next(const std::function<bool(pid_t)>& takes, int timeoutMs = 20000);

 private:
  _XDisplay* display;
};

}  // namespace platform::testing
