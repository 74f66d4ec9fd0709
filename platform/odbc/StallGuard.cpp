/*
 * Runs one watcher thread per guard, which shuts down a connection's socket when a watched call
 * outlives its deadline. Begin records a fresh ticket and deadline under mutex_ and wakes the
 * watcher. End clears the ticket if it still matches and reports gaveUp_. The destructor sets
 * quit_, wakes the thread and joins it.
 */
#include "platform/odbc/StallGuard.h"

namespace platform::odbc {

StallGuard::StallGuard(ConnectionSocket socket) : socket_(socket) {}

StallGuard::~StallGuard() {
  {
    const std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_one();
  if (watcher_.joinable()) watcher_.join();
}

std::uint64_t StallGuard::Begin(std::chrono::milliseconds limit) {
  std::uint64_t ticket = 0;
  {
    const std::lock_guard lock(mutex_);
    // Tickets start at 1, so 0 stays free to mean that no call is watched.
    ticket = ticket_ = ++issued_;
    deadline_ = std::chrono::steady_clock::now() + limit;
  }
  if (!watcher_.joinable()) {
    watcher_ = std::thread([this] { Watch(); });
  } else {
    wake_.notify_one();
  }
  return ticket;
}

bool StallGuard::End(std::uint64_t ticket) {
  const std::lock_guard lock(mutex_);
  // A stale ticket leaves a newer watch in place; gaveUp_ is never reset, so every later End
  // reports true.
  if (ticket_ == ticket) ticket_ = 0;
  return gaveUp_;
}

void StallGuard::Watch() {
  std::unique_lock lock(mutex_);
  while (!quit_) {
    if (ticket_ == 0 || gaveUp_) {
      wake_.wait(lock);
      continue;
    }
    const std::uint64_t watched = ticket_;
    const auto deadline = deadline_;
    // wait_until returns true when the call ended or quit_ was set before the deadline; false
    // means the deadline passed with the same ticket still watched.
    if (wake_.wait_until(lock, deadline, [&] { return quit_ || ticket_ != watched; })) continue;
    // The call is still running past its limit: cut the connection off.
    socket_.ShutDown();
    gaveUp_ = true;
  }
}

}  // namespace platform::odbc
