#include "platform/mastercam/ProgramRun.h"

#include <utility>

namespace platform::mastercam {
namespace {

std::function<void()>& BeforeBlockingWait() {
  static std::function<void()> step;
  return step;
}

}  // namespace

platform::process::Outcome RunProgramAndWait(const platform::process::Command& command) {
  // Before the start: the program's first window then appears over an up-to-date screen.
  if (BeforeBlockingWait()) BeforeBlockingWait()();
  platform::process::Process process(command);
  return process.Wait();
}

void SetBeforeBlockingWait(std::function<void()> step) { BeforeBlockingWait() = std::move(step); }

}  // namespace platform::mastercam
