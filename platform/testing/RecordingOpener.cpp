#include "platform/testing/RecordingOpener.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/testing/WaitUntil.h"

namespace platform::testing {
namespace {

constexpr const char* kRecordSuffix = ".opened";
constexpr const char* kName = "xdg-open";

// What /proc tells of a process: its name, state letter (R, S, Z ...) and parent.
struct ProcessStatus {
  std::string name;
  char state = 0;  // 0: there is no such process
  pid_t parent = 0;
};

ProcessStatus StatusOf(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return {};
  // "pid (name) state parent ...": the name may hold blanks and parentheses.
  const std::size_t open = line.find('(');
  const std::size_t close = line.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return {};
  ProcessStatus status;
  status.name = line.substr(open + 1, close - open - 1);
  std::istringstream rest(line.substr(close + 1));
  rest >> status.state >> status.parent;
  return status;
}

// True while this process has an opener child that has not been reaped, running or a zombie.
// posix_spawn returns once its child runs the program, so none that was started is missed.
bool HasOpenerChild() {
  const pid_t self = getpid();
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string pid = entry.path().filename().string();
    if (!std::ranges::all_of(pid, [](char c) { return c >= '0' && c <= '9'; })) continue;
    const ProcessStatus status = StatusOf(pid);
    if (status.parent == self && status.name == kName) return true;
  }
  return false;
}

}  // namespace

RecordingOpener::RecordingOpener(Runs runs) {
  const std::string dir = folder.Path().string();
  // Written whole under another name first, so that a record is never read half-written.
  const std::string quoted = "'" + dir + "'";
  std::string script = "#!/bin/sh\nprintf '%s\\0' \"$@\" > " + quoted + "/$$.part && mv " + quoted +
                       "/$$.part " + quoted + "/$$" + kRecordSuffix + "\n";
  if (runs == Runs::Held) {
    script += "i=0\nwhile [ -d " + quoted + " ] && [ ! -e " + quoted +
              "/release ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done\n";
  }
  const std::string program = folder.File(kName);
  WriteBytes(program, script);
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const char* path = std::getenv("PATH");
  environment.Set("PATH", (dir + (path ? std::string(":") + path : std::string())).c_str());
}

RecordingOpener::~RecordingOpener() { Release(); }

std::vector<pid_t> RecordingOpener::Recorded() const {
  std::vector<pid_t> pids;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    if (entry.path().extension() == kRecordSuffix) pids.push_back(std::stoi(entry.path().stem().string()));
  }
  return pids;
}

std::vector<std::string> RecordingOpener::Addresses() const {
  std::vector<std::string> addresses;
  for (const pid_t pid : Recorded()) {
    std::string arguments = ReadBytes(folder.File(std::to_string(pid) + kRecordSuffix));
    if (!arguments.empty()) arguments.pop_back();  // the NUL after the last one
    addresses.push_back(arguments);
  }
  std::sort(addresses.begin(), addresses.end());
  return addresses;
}

std::size_t RecordingOpener::Running() const {
  const std::vector<pid_t> pids = Recorded();
  return std::count_if(pids.begin(), pids.end(), [](pid_t pid) {
    const char state = StatusOf(std::to_string(pid)).state;
    return state != 0 && state != 'Z';
  });
}

void RecordingOpener::Release() { WriteBytes(folder.File("release"), ""); }

bool RecordingOpener::AllEnded(int timeoutMilliseconds) const {
  return WaitUntil([] { return !HasOpenerChild(); }, timeoutMilliseconds);
}

}  // namespace platform::testing
