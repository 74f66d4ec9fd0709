#pragma once
// A program started by a test, with pipes to its standard input and output and timed waits.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/process/Process.h"

namespace platform::testing {

class ChildProcess {
 public:
  using EnvironmentChanges = platform::process::EnvironmentChanges;

  // Starts `program` with `arguments`, in this process's environment with `changes` applied.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const EnvironmentChanges& changes = {});
  // Ends a child that still runs and reaps it.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return process && process->Started(); }
  pid_t Pid() const { return process ? process->Id() : -1; }

  // The next line of the child's output without its end of line; nothing when the output
  // ends or no line comes within `timeoutMs` milliseconds.
  std::optional<std::string> ReadLine(int timeoutMs = 20000);

  // Closes the child's standard input, which the child may take as its signal to end.
  void CloseInput();

  // Waits up to `timeoutMs` milliseconds for the end: the exit status, or -1 when the child
  // did not end in time (it is then ended) or died of a signal.
  int Wait(int timeoutMs = 20000);

 private:
  int input = -1;
  int output = -1;
  std::optional<platform::process::Process> process;
  std::string buffered;
};

}  // namespace platform::testing
