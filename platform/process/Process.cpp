#include "platform/process/Process.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>

#include "platform/process/ModulePath.h"

extern char** environ;

namespace platform::process {
namespace {

std::vector<std::string> EnvironmentWith(const EnvironmentChanges& changes) {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const char* equals = std::strchr(*entry, '=');
    if (equals != nullptr) {
      variables[std::string(*entry, static_cast<std::size_t>(equals - *entry))] = equals + 1;
    }
  }
  for (const auto& [name, value] : changes) {
    if (value) {
      variables[name] = *value;
    } else {
      variables.erase(name);
    }
  }
  std::vector<std::string> result;
  for (const auto& [name, value] : variables) result.push_back(name + "=" + value);
  return result;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

Outcome OutcomeOf(int status) {
  if (WIFEXITED(status)) return {Outcome::Kind::Exited, WEXITSTATUS(status)};
  return {Outcome::Kind::Signalled, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

// Spawns `command`; the child's id, or minus the error number.
pid_t Spawn(const Command& command) {
  if (command.program.empty()) return -ENOENT;
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return -ENOMEM;
  int error = 0;
  if (command.standardInput >= 0) {
    error = posix_spawn_file_actions_adddup2(&actions, command.standardInput, STDIN_FILENO);
  }
  if (error == 0 && command.standardOutput >= 0) {
    error = posix_spawn_file_actions_adddup2(&actions, command.standardOutput, STDOUT_FILENO);
  }
  // Changes the directory in the child alone: chdir in the parent would move every thread.
  if (error == 0 && !command.workingDirectory.empty()) {
    error = posix_spawn_file_actions_addchdir_np(&actions, command.workingDirectory.c_str());
  }
  pid_t id = -1;
  if (error == 0) {
    std::vector<std::string> argumentTexts{command.program};
    argumentTexts.insert(argumentTexts.end(), command.arguments.begin(), command.arguments.end());
    std::vector<std::string> environmentTexts = EnvironmentWith(command.environment);
    std::vector<char*> argv = Pointers(argumentTexts);
    std::vector<char*> envp = Pointers(environmentTexts);
    // glibc reports a failed chdir or exec in the child as the result of posix_spawn.
    error = posix_spawn(&id, command.program.c_str(), &actions, nullptr, argv.data(), envp.data());
  }
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? id : -error;
}

bool IsExecutableFile(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The folders of PATH in order. An empty entry would mean the working directory, which the
// program lookup searches anyway and the opener must not.
std::vector<std::filesystem::path> PathFolders() {
  std::vector<std::filesystem::path> folders;
  const char* path = std::getenv("PATH");
  std::string_view rest = path != nullptr ? path : "";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    if (const std::string_view entry = rest.substr(0, colon); !entry.empty()) folders.emplace_back(entry);
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return folders;
}

// The absolute path of the first executable `name` in `folders`; empty when there is none.
std::string FirstExecutable(const std::string& name, const std::vector<std::filesystem::path>& folders) {
  for (const std::filesystem::path& folder : folders) {
    if (folder.empty()) continue;
    std::error_code error;
    const std::filesystem::path candidate = std::filesystem::absolute(folder / name, error);
    if (!error && IsExecutableFile(candidate)) return candidate.string();
  }
  return {};
}

}  // namespace

std::string Outcome::Text() const {
  switch (kind) {
    case Kind::NotStarted:
      return std::string("not started: ") + std::strerror(value);
    case Kind::Exited:
      return "exit code " + std::to_string(value);
    case Kind::Signalled:
      return "ended by signal " + std::to_string(value);
  }
  return {};
}

Process::Process(const Command& command) {
  const pid_t started = Spawn(command);
  if (started > 0) {
    id = started;
  } else {
    outcome = Outcome{Outcome::Kind::NotStarted, -started};
  }
}

Process::Process(Process&& other) noexcept : id(other.id), outcome(other.outcome) {
  // The moved-from object must never wait: waitpid(-1) would reap some other child.
  other.id = -1;
  other.outcome = Outcome{Outcome::Kind::NotStarted, ECHILD};
}

Outcome Process::Wait() {
  if (outcome) return *outcome;
  int status = 0;
  pid_t ended = 0;
  do {
    ended = ::waitpid(id, &status, 0);
  } while (ended < 0 && errno == EINTR);
  // Only a child reaped elsewhere (SIGCHLD ignored, or another waitpid) gives no status.
  outcome = ended == id ? OutcomeOf(status) : Outcome{Outcome::Kind::NotStarted, ECHILD};
  return *outcome;
}

std::optional<Outcome> Process::Poll() {
  if (outcome) return outcome;
  int status = 0;
  const pid_t ended = ::waitpid(id, &status, WNOHANG);
  if (ended == 0 || (ended < 0 && errno == EINTR)) return std::nullopt;
  outcome = ended == id ? OutcomeOf(status) : Outcome{Outcome::Kind::NotStarted, ECHILD};
  return outcome;
}

Outcome Run(const Command& command) { return Process(command).Wait(); }

std::string FindProgram(const std::string& name, const std::string& firstFolder) {
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return name;
  std::error_code error;
  std::vector<std::filesystem::path> folders{firstFolder.empty()
                                                 ? std::filesystem::path(ProgramPath()).parent_path()
                                                 : std::filesystem::path(firstFolder),
                                             std::filesystem::current_path(error)};
  const std::vector<std::filesystem::path> path = PathFolders();
  folders.insert(folders.end(), path.begin(), path.end());
  return FirstExecutable(name, folders);
}

bool OpenDocument(const std::string& address) {
  // PATH alone: the opener is the desktop's, never a file of that name next to the program or
  // in the working directory.
  const std::string opener = FirstExecutable("xdg-open", PathFolders());
  if (opener.empty()) return false;
  auto process = std::make_shared<Process>(Command(opener, {address}));
  if (!process->Started()) return false;
  try {
    std::thread([process] { process->Wait(); }).detach();
  } catch (const std::system_error&) {
    process->Wait();  // no thread to be had: waiting here is better than a zombie
  }
  return true;
}

}  // namespace platform::process
