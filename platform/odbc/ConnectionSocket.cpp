/*
 * Finds the TCP socket of a new connection by scanning this process's descriptor links, where a
 * socket shows as "socket:[inode]". OpenSocketInodes takes a snapshot of the inodes before a
 * connect. Find then looks for a socket missing from that snapshot whose peer port matches.
 * ShutDown first checks that the descriptor still holds the same inode.
 */
#include "platform/odbc/ConnectionSocket.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform::odbc {
namespace {

constexpr const char* kDescriptorFolder = "/proc/self/fd";

// The socket inode behind `descriptor`, or 0 when it holds no socket.
unsigned long SocketInode(int descriptor) {
  std::array<char, 64> link{};
  const std::string path = std::string(kDescriptorFolder) + "/" + std::to_string(descriptor);
  // One byte is held back because readlink does not add a terminator; a length of 0 or less covers
  // both failure and an empty link. A target longer than 63 characters is cut short and fails the
  // ']' check.
  const ssize_t length = readlink(path.c_str(), link.data(), link.size() - 1);
  if (length <= 0) return 0;
  const std::string_view target(link.data(), static_cast<size_t>(length));
  constexpr std::string_view kPrefix = "socket:[";
  if (!target.starts_with(kPrefix) || !target.ends_with(']')) return 0;
  unsigned long inode = 0;
  const char* first = target.data() + kPrefix.size();
  // If no number can be read, inode stays 0, which callers take as "no socket".
  std::from_chars(first, target.data() + target.size() - 1, inode);
  return inode;
}

// Calls `visit(descriptor, inode)` for every socket open in this process.
template <typename Visit>
void ForEachSocket(Visit&& visit) {
  std::error_code error;
  // The error_code overload yields no entries, instead of throwing, when the folder cannot be
  // read. Names that are not numbers are skipped below.
  for (const auto& entry : std::filesystem::directory_iterator(kDescriptorFolder, error)) {
    int descriptor = -1;
    const std::string name = entry.path().filename().string();
    if (std::from_chars(name.data(), name.data() + name.size(), descriptor).ec != std::errc()) continue;
    if (const unsigned long inode = SocketInode(descriptor); inode != 0) visit(descriptor, inode);
  }
}

// The peer port of a connected TCP socket, or -1.
int PeerPort(int descriptor) {
  int type = 0;
  socklen_t typeLength = sizeof type;
  // Datagram and other socket types are rejected here; a stream socket that is not connected fails
  // getpeername.
  if (getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &typeLength) != 0 || type != SOCK_STREAM) return -1;
  sockaddr_storage peer{};
  socklen_t length = sizeof peer;
  if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return -1;
  if (peer.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port);
  if (peer.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port);
  return -1;
}

}  // namespace

SocketInodes OpenSocketInodes() {
  SocketInodes inodes;
  ForEachSocket([&](int, unsigned long inode) { inodes.insert(inode); });
  return inodes;
}

ConnectionSocket ConnectionSocket::Find(const SocketInodes& before, int port) {
  ConnectionSocket found;
  int matches = 0;
  ForEachSocket([&](int descriptor, unsigned long inode) {
    if (before.contains(inode) || PeerPort(descriptor) != port) return;
    ++matches;
    found.descriptor_ = descriptor;
    found.inode_ = inode;
  });
  // Zero matches, or two new connections to the same port, give an unknown socket rather than a
  // guess.
  return matches == 1 ? found : ConnectionSocket();
}

void ConnectionSocket::ShutDown() const {
  // Comparing inodes keeps a descriptor that was closed and reused for another file from being
  // shut down.
  if (Known() && SocketInode(descriptor_) == inode_) shutdown(descriptor_, SHUT_RDWR);
}

}  // namespace platform::odbc
