#pragma once
// Starting programs and waiting for them: posix_spawn with an argument vector, never a shell,
// so every argument reaches the program exactly as given (blanks, quotes and all).
//
//   const Outcome outcome = Run(Command(FindProgram("cindral_selector"), {"1"}));
//   if (!outcome.Started()) ...  // outcome.Text() says why

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::process {

// Name to value; a null value removes the variable.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

// What to run and how.
struct Command {
  Command() = default;
  // `file` with `argv1On`, in this process's working directory and environment.
  explicit Command(std::string file, std::vector<std::string> argv1On = {})
      : program(std::move(file)), arguments(std::move(argv1On)) {}

  std::string program;                 // the file to run (a path; see FindProgram); also argv[0]
  std::vector<std::string> arguments;  // argv[1] on, each handed over unchanged
  std::string workingDirectory;        // the child's working directory; empty: this process's
  EnvironmentChanges environment;      // applied to a copy of this process's environment
  int standardInput = -1;              // a descriptor the child gets as its standard input; -1: ours
  int standardOutput = -1;             // the same for its standard output
};

// How a program ended, or why it never started.
struct Outcome {
  enum class Kind { NotStarted, Exited, Signalled };
  Kind kind = Kind::NotStarted;
  // NotStarted: the system's error number (ENOENT, EACCES, ...); Exited: the exit code;
  // Signalled: the number of the signal that ended it.
  int value = 0;

  bool Started() const { return kind != Kind::NotStarted; }
  // Exited with code 0.
  bool Succeeded() const { return kind == Kind::Exited && value == 0; }
  // For messages and logs: "exit code 3", "ended by signal 9", "not started: Permission denied".
  std::string Text() const;
};

// One started program. The object neither ends nor waits for the program on its own: call
// Wait (or Poll until it reports the end) so the system can release the finished child.
class Process {
 public:
  // Starts the command; Started() tells whether it did.
  explicit Process(const Command& command);
  Process(Process&& other) noexcept;
  Process& operator=(Process&&) = delete;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool Started() const { return id > 0; }
  pid_t Id() const { return id; }

  // Waits without a time limit for the program to end. The outcome of a failed start is
  // returned at once; a second call returns the first outcome again.
  Outcome Wait();
  // The outcome once the program has ended; nothing while it still runs.
  std::optional<Outcome> Poll();

 private:
  pid_t id = -1;
  std::optional<Outcome> outcome;
};

// Starts the command and waits for it without a time limit.
Outcome Run(const Command& command);

// The program file to start for `name`. A name with a slash is a path and is returned as it
// stands. Otherwise the first executable file called `name` in `firstFolder` (by default the
// folder of the running program), then in the working directory, then in each folder of PATH,
// as an absolute path; empty when there is none.
std::string FindProgram(const std::string& name, const std::string& firstFolder = {});

// Opens a document or web address with the desktop's program for it: xdg-open from PATH, the
// address as its one argument. Returns once xdg-open has started, without waiting for it:
// outside a desktop session it stays until the web browser it started ends. A thread of its
// own waits for it, so that it leaves no zombie. False when there is no xdg-open on PATH or it
// could not be started.
bool OpenDocument(const std::string& address);

}  // namespace platform::process
