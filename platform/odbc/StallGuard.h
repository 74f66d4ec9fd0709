#pragma once
// Gives up on a driver call whose server stopped answering.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/odbc/ConnectionSocket.h"

namespace platform::odbc {

// Watches the calls on one connection from a helper thread. A call that has
// not returned within its limit gets the connection's socket shut down, so it
// fails at once instead of waiting for a server that may never come back; the
// connection is unusable afterwards. Belongs to the thread of its connection.
class StallGuard {
 public:
  explicit StallGuard(ConnectionSocket socket);
  ~StallGuard();
  StallGuard(const StallGuard&) = delete;
  StallGuard& operator=(const StallGuard&) = delete;

  // Starts watching a call that may take up to `limit`; returns its ticket.
  std::uint64_t Begin(std::chrono::milliseconds limit);

  // Ends the watch of `ticket`; true when the socket had to be shut down.
  bool End(std::uint64_t ticket);

 private:
  void Watch();

  ConnectionSocket socket_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::uint64_t ticket_ = 0;  // the watched call, 0 none
  std::uint64_t issued_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  bool quit_ = false;
  bool gaveUp_ = false;
  std::thread watcher_;  // started by the first Begin
};

}  // namespace platform::odbc
