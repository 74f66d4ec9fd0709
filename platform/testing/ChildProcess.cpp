/*
 * Starts a test's child program on two pipes, reads its output line by line against a deadline,
 * and ends it on destruction. The constructor hands the child's pipe ends to
 * platform::process::Command and then closes its own copies of them. Wait polls for the outcome
 * and kills the child on timeout. The destructor closes input, sends SIGTERM to a child that still
 * runs, and waits up to five seconds.
 */
#include "platform/testing/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>

#include "platform/testing/WaitUntil.h"

namespace platform::testing {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const EnvironmentChanges& changes) {
  // Every end closes on exec; the child gets copies of its two ends as standard input and output.
  int toChild[2];
  int fromChild[2];
  if (pipe2(toChild, O_CLOEXEC) != 0) {
    // When a pipe cannot be made, `process` stays empty, so Started() is false and Wait returns
    // -1.
    return;
  }
  if (pipe2(fromChild, O_CLOEXEC) != 0) {
    close(toChild[0]);
    close(toChild[1]);
    return;
  }
  platform::process::Command command(program, arguments);
  command.environment = changes;
  command.standardInput = toChild[0];
  command.standardOutput = fromChild[1];
  process.emplace(command);
  // Without closing fromChild[1] here, a read on `output` would never return 0 after the child
  // ends, because this process would still hold a write end.
  close(toChild[0]);
  close(fromChild[1]);
  input = toChild[1];
  output = fromChild[0];
}

ChildProcess::~ChildProcess() {
  CloseInput();
  // When Poll yields no outcome, the child still runs: it gets SIGTERM, and Wait sends SIGKILL if
  // it has not ended after 5000 ms.
  if (Started() && !process->Poll()) {
    kill(process->Id(), SIGTERM);
    Wait(5000);
  }
  if (output >= 0) {
    close(output);
  }
}

std::optional<std::string> ChildProcess::ReadLine(int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    // Buffered lines are returned first, so one read that holds several lines serves several
    // calls; a trailing partial line waits in `buffered`.
    if (const auto end = buffered.find('\n'); end != std::string::npos) {
      std::string line = buffered.substr(0, end);
      buffered.erase(0, end + 1);
      return line;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd request{output, POLLIN, 0};
    // The time left is recomputed on each pass, so the whole call stays within timeoutMs. A poll
    // result of 0 is a timeout, and output < 0 means the pipes were never made.
    if (output < 0 || left.count() <= 0 || poll(&request, 1, static_cast<int>(left.count())) <= 0) {
      return std::nullopt;
    }
    char chunk[512];
    const ssize_t count = read(output, chunk, sizeof chunk);
    // A count of 0 is end of file; a partial line still in `buffered` is then not returned.
    if (count <= 0) {
      return std::nullopt;
    }
    buffered.append(chunk, static_cast<std::size_t>(count));
  }
}

void ChildProcess::CloseInput() {
  if (input >= 0) {
    close(input);
    input = -1;
  }
}

int ChildProcess::Wait(int timeoutMs) {
  if (!Started()) {
    return -1;
  }
  using Kind = platform::process::Outcome::Kind;
  std::optional<platform::process::Outcome> outcome;
  const auto ended = [&] {
    outcome = process->Poll();
    return outcome.has_value();
  };
  if (!WaitUntil(ended, timeoutMs)) {
    // The child is killed and waited for, and the timeout still reports -1.
    kill(process->Id(), SIGKILL);
    process->Wait();
    return -1;
  }
  // A death by signal also yields -1, so -1 does not tell a timeout from a signal.
  return outcome->kind == Kind::Exited ? outcome->value : -1;
}

}  // namespace platform::testing
