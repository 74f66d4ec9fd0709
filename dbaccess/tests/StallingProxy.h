#pragma once
// A loopback TCP proxy that can stop forwarding, as a server that stops
// answering mid-query.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace CindralLib::testing {

// Forwards every connection to 127.0.0.1:`port` until Stall(); from then on it
// reads and sends nothing. It resumes by itself after kLongestStall, so that a
// client which never gives up makes its test fail instead of hang.
class StallingProxy {
 public:
  static constexpr std::chrono::seconds kLongestStall{30};

  explicit StallingProxy(int port) : upstreamPort_(port) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        listen(listener_, 8) == 0 &&
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      port_ = ntohs(address.sin_port);
    }
    thread_ = std::thread([this] { Run(); });
  }

  ~StallingProxy() {
    quit_ = true;
    thread_.join();
    for (const Pair& pair : pairs_) {
      close(pair.client);
      close(pair.server);
    }
    close(listener_);
  }

  StallingProxy(const StallingProxy&) = delete;
  StallingProxy& operator=(const StallingProxy&) = delete;

  int Port() const { return port_; }
  std::string Server() const { return "127.0.0.1," + std::to_string(port_); }
  void Stall() { stalledSince_ = std::chrono::steady_clock::now().time_since_epoch().count(); }

 private:
  struct Pair {
    int client;
    int server;
  };

  static sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
  }

  bool Stalled() const {
    const auto since = stalledSince_.load();
    return since != 0 && std::chrono::steady_clock::now().time_since_epoch().count() - since <
                             std::chrono::steady_clock::duration(kLongestStall).count();
  }

  // Copies what is waiting on `from` to `to`; false when `from` has ended.
  static bool Forward(int from, int to) {
    char buffer[16384];
    const ssize_t got = read(from, buffer, sizeof buffer);
    if (got <= 0) return false;
    for (ssize_t sent = 0; sent < got;) {
      const ssize_t n = send(to, buffer + sent, static_cast<size_t>(got - sent), MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += n;
    }
    return true;
  }

  void Run() {
    while (!quit_) {
      if (Stalled()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      std::vector<pollfd> polled{{listener_, POLLIN, 0}};
      for (const Pair& pair : pairs_) {
        polled.push_back({pair.client, POLLIN, 0});
        polled.push_back({pair.server, POLLIN, 0});
      }
      if (poll(polled.data(), polled.size(), 20) <= 0) continue;
      std::vector<Pair> open;
      for (size_t i = 0; i < pairs_.size(); ++i) {
        const Pair pair = pairs_[i];
        const auto ready = [&](size_t at) {
          return (polled[at].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
        };
        if ((ready(1 + 2 * i) && !Forward(pair.client, pair.server)) ||
            (ready(2 + 2 * i) && !Forward(pair.server, pair.client))) {
          close(pair.client);
          close(pair.server);
        } else {
          open.push_back(pair);
        }
      }
      pairs_ = std::move(open);
      if (polled[0].revents & POLLIN) Accept();
    }
  }

  void Accept() {
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(upstreamPort_);
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      close(client);
      close(server);
      return;
    }
    pairs_.push_back({client, server});
  }

  int upstreamPort_;
  int listener_ = -1;
  int port_ = 0;
  std::vector<Pair> pairs_;  // used by the proxy's thread only, and by the destructor after it ended
  std::atomic<bool> quit_ = false;
  std::atomic<std::chrono::steady_clock::rep> stalledSince_ = 0;
  std::thread thread_;
};

}  // namespace CindralLib::testing
