/*
 * Implements a named single-instance lock by binding a Unix socket in the Linux abstract
 * namespace. The bound socket holds the name, and the kernel frees it when the socket closes or
 * the process ends. Create returns 1 only when another socket already holds the name, and 0
 * otherwise.
 */
#include "lumo/foundation/Mutex.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace lumo::os {

Mutex::~Mutex() { Close(); }

int Mutex::Create(const std::string& name) {
  // The abstract name starts with a NUL byte; the user id keeps users apart.
  const std::string abstractName = "lumo.mutex/" + std::to_string(getuid()) + "/" + name;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The name plus its leading NUL must fit in sun_path; otherwise Create returns 0.
  if (abstractName.size() + 1 > sizeof(address.sun_path)) {
    return 0;
  }
  std::memcpy(address.sun_path + 1, abstractName.data(), abstractName.size());
  // The length counts exactly the NUL and the name, with no terminator, because abstract names are
  // compared over the given length.
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + abstractName.size());

  const int socketHandle = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketHandle < 0) {
    return 0;
  }
  if (bind(socketHandle, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    const bool taken = errno == EADDRINUSE;
    ::close(socketHandle);
    return taken ? 1 : 0;
  }
  // Any handle held before is released before the new socket is kept.
  Close();
  handle = socketHandle;
  return 0;
}

void Mutex::Close() {
  if (handle >= 0) {
    ::close(handle);
    handle = -1;
  }
}

}  // namespace lumo::os
