/*
 * Asks the server for structure notices about the root's children, then drains them in Next. While
 * nothing is queued, Next sleeps in poll on the connection's socket, so each map is timed as soon
 * as it arrives.
 */
#include "platform/testing/WindowMapWatch.h"

#include <X11/Xlib.h>
#include <poll.h>

#include "platform/testing/XWindows.h"

namespace platform::testing {

using Clock = std::chrono::steady_clock;

WindowMapWatch::WindowMapWatch(Display* display) : display(display) {
  if (display == nullptr) return;
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  // Passing True discards every event already queued on this connection.
  XSync(display, True);  // what was mapped before the watch began is not heard of
}

WindowMapWatch::~WindowMapWatch() {
  if (display != nullptr) XSelectInput(display, DefaultRootWindow(display), NoEventMask);
}

std::optional<MappedWindow> WindowMapWatch::Next(const std::function<bool(pid_t)>& takes, int timeoutMs) {
  if (display == nullptr) return std::nullopt;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      // Only maps of direct children of the root, that is the top-level windows, are taken.
      if (event.type != MapNotify || event.xmap.event != DefaultRootWindow(display)) continue;
      const Clock::time_point at = Clock::now();
      const pid_t pid = WindowPid(display, event.xmap.window);
      if (takes(pid)) return MappedWindow{event.xmap.window, pid, at};
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    // poll returns when the server sends anything or the time left runs out, and the loop then
    // drains the queue again.
    poll(&connection, 1, static_cast<int>(left));
  }
}

}  // namespace platform::testing
