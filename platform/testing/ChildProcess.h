#pragma once
// A program started by a test, with pipes to its standard input and output.

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::testing {

class ChildProcess {
 public:
  // Name to value; a null value removes the variable from the child's environment.
  using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

  // Starts `program` with `arguments`, in this process's environment with `changes` applied.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const EnvironmentChanges& changes = {});
  // Ends a child that still runs and reaps it.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid > 0; }
  pid_t Pid() const { return pid; }

  // The next line of the child's output without its end of line; nothing when the output
  // ends or no line comes within `timeoutMs` milliseconds.
  std::optional<std::string> ReadLine(int timeoutMs = 20000);

  // Closes the child's standard input, which the child may take as its signal to end.
  void CloseInput();

  // Waits up to `timeoutMs` milliseconds for the end: the exit status, or -1 when the child
  // did not end in time (it is then ended) or died of a signal.
  int Wait(int timeoutMs = 20000);

 private:
  pid_t pid = -1;
  int input = -1;
  int output = -1;
  std::string buffered;
  std::optional<int> status;
};

}  // namespace platform::testing
