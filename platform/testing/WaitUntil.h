#pragma once
// The one wait of the tests: a condition polled until it holds or a deadline passes.

#include <functional>

namespace platform::testing {

// Polls `done` until it holds or `timeoutMilliseconds` pass; returns `done()`'s last answer.
// `between` runs between two polls (by default a short sleep; a GUI test delivers its events
// there). The timeout is only reached when something is wrong, so callers make it generous.
bool WaitUntil(const std::function<bool()>& done, int timeoutMilliseconds,
               const std::function<void()>& between = {});

}  // namespace platform::testing
