#pragma once
// A program that a command runs and waits for on the host's user-interface thread: the host
// does not respond until it ends. Just before the thread blocks, the host program brings its
// window up to date (the step it installs), so that the screen shows what the command has
// done so far: a pressed button released, an answered box gone.

#include <functional>

#include "platform/process/Process.h"

namespace platform::mastercam {

// Starts `command` and, when it started, waits for it to end without a time limit. The
// outcome (NotStarted when it could not start).
platform::process::Outcome RunProgramAndWait(const platform::process::Command& command);

// The host program's step before such a wait; none by default (a host without a window).
void SetBeforeBlockingWait(std::function<void()> step);

}  // namespace platform::mastercam
