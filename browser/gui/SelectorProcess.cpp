#include "browser/gui/SelectorProcess.h"

#include <filesystem>
#include <system_error>

#include "platform/gui/ScreenUpdate.h"

namespace browser {

bool SelectorProcess::Start() {
  const std::string program = platform::process::FindProgram(kSelectorProgram);
  if (program.empty()) return false;
  // A selector that writes nothing (its Cancel) must not bring back the previous search.
  std::error_code ignored;
  std::filesystem::remove(kConditionFileName, ignored);
  // This thread blocks until the selector ends: the screen shows now what the search has done
  // (an answered box gone, a cleared list empty), not only once the selector is closed.
  platform::gui::BringScreenUpToDate();
  process.emplace(platform::process::Command(program, {kSelectorArgument}));
  return process->Started();
}

void SelectorProcess::Wait() {
  if (process) process->Wait();
}

ConditionFile SelectorProcess::ReadCondition(std::string& condition) {
  return ReadConditionFile(kConditionFileName, condition);
}

}  // namespace browser
