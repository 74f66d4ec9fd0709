/*
 * Polls a condition against a steady-clock deadline, running either a 10 ms sleep or the caller's
 * step between polls.
 */
#include "platform/testing/WaitUntil.h"

#include <chrono>
#include <thread>

namespace platform::testing {

bool WaitUntil(const std::function<bool()>& done, int timeoutMilliseconds,
               const std::function<void()>& between) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
  while (!done()) {
    // One last poll after the deadline counts a condition that came true during the final wait.
    if (std::chrono::steady_clock::now() >= deadline) return done();
    if (between) {
      between();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  return true;
}

}  // namespace platform::testing
