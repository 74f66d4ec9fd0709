#include "platform/testing/RecordingOpener.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/testing/WaitUntil.h"

namespace platform::testing {
namespace {

constexpr const char* kRecordSuffix = ".opened";

// The state letter of a process from /proc (R, S, Z ...); 0 when there is no such process.
char StateOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  // "pid (name) state ...": the name may hold blanks and parentheses.
  const std::size_t end = line.rfind(')');
  return end != std::string::npos && end + 2 < line.size() ? line[end + 2] : 0;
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
  const std::string program = folder.File("xdg-open");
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
    const char state = StateOf(pid);
    return state != 0 && state != 'Z';
  });
}

void RecordingOpener::Release() { WriteBytes(folder.File("release"), ""); }

bool RecordingOpener::AllEnded(int timeoutMilliseconds) const {
  const std::vector<pid_t> pids = Recorded();
  return WaitUntil([&] { return std::ranges::all_of(pids, [](pid_t pid) { return StateOf(pid) == 0; }); },
                   timeoutMilliseconds);
}

}  // namespace platform::testing
