#pragma once
// The files the running code was loaded from.

#include <string>

namespace platform::process {

// The absolute path of the running program's file (from /proc/self/exe); empty when it cannot
// be read.
std::string ProgramPath();

// The absolute path of the file (shared library or program) that holds the code or data at
// `address`, e.g. the address of one of its functions; empty when none does.
std::string ModulePathOf(const void* address);

}  // namespace platform::process
