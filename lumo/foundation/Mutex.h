#pragma once
// A named mutex for the single-instance test of a program.

#include <string>

namespace lumo::os {

// Owner of one named mutex. Here the name is an abstract-namespace Unix socket
// bound by this process: the kernel releases it when the process ends, however
// it ends. Names are per user, like a mutex of one Windows logon session.
class Mutex {
 public:
  Mutex() = default;
  virtual ~Mutex();
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  // 1 when another holder of the name exists (nothing is kept); otherwise 0,
  // holding the name when it could be taken (nothing is kept when that failed).
  int Create(const std::string& name);

  // Gives the name up, if held.
  void Close();

  bool IsHeld() const { return handle >= 0; }

 private:
  int handle = -1;  // socket descriptor, -1 when none is held
};

}  // namespace lumo::os
