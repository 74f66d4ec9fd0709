#pragma once
// Starts the browser program and waits for it.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace chook {

// Starts `program` with `arguments` (each passed as one argument, no shell)
// in the working directory `folder`; the process id, or nothing when it could
// not be started.
std::optional<pid_t> StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                                  const std::string& folder);

// Waits, without a time limit, until the process has ended.
void WaitForEnd(pid_t process);

}  // namespace chook
