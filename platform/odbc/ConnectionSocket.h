#pragma once
// The TCP socket of a driver connection, found from outside the driver so
// that a connection whose server stalls can be cut off.

#include <set>

namespace platform::odbc {

// The inodes of the sockets open in this process.
using SocketInodes = std::set<unsigned long>;
SocketInodes OpenSocketInodes();

// One TCP socket of this process, held by descriptor and inode, so that a
// descriptor since reused for another file is never touched.
class ConnectionSocket {
 public:
  ConnectionSocket() = default;

  // The one TCP socket not in `before` whose peer port is `port`; unknown
  // when there is none or more than one.
  static ConnectionSocket Find(const SocketInodes& before, int port);

  bool Known() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

  // Shuts the socket down both ways, so that a call blocked on it returns at
  // once; does nothing when the descriptor no longer holds this socket.
  void ShutDown() const;

 private:
  int descriptor_ = -1;
  unsigned long inode_ = 0;
};

}  // namespace platform::odbc
