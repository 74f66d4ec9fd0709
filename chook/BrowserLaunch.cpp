/*
 * Starts a program with posix_spawn, without a shell, in a given working folder, and waits for it
 * to end.
 */
#include "chook/BrowserLaunch.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace chook {

std::optional<pid_t> StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                                  const std::string& folder) {
  std::vector<std::string> values{program};
  values.insert(values.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into `values`, which must stay alive until the spawn call.
  for (std::string& value : values) argv.push_back(value.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t process = -1;
  // No PATH search, so `program` must be a path; a nonzero result is an error number.
  const int result = posix_spawn(&process, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) return std::nullopt;
  return process;
}

void WaitForEnd(pid_t process) {
  int status = 0;
  // The wait is retried only when a signal interrupts it; any other error ends it.
  while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace chook
