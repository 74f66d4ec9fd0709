#include "platform/process/ModulePath.h"

#include <gtest/gtest.h>

#include <gnu/libc-version.h>
#include <filesystem>

namespace platform::process {
namespace {

TEST(ModulePath, ProgramPathIsTheRunningTestProgram) {
  const std::string program = ProgramPath();
  EXPECT_EQ(program, std::filesystem::canonical("/proc/self/exe").string());
  EXPECT_EQ(std::filesystem::path(program).filename(), "platform_process_tests");
}

TEST(ModulePath, AnAddressGivesTheFileThatHoldsIt) {
  EXPECT_EQ(ModulePathOf(reinterpret_cast<const void*>(&ProgramPath)), ProgramPath());
  // A function of the C library alone: a sanitizer runtime intercepts common ones such as strlen.
  const std::filesystem::path libc = ModulePathOf(reinterpret_cast<const void*>(&gnu_get_libc_version));
  EXPECT_TRUE(libc.is_absolute()) << libc;
  EXPECT_EQ(libc.filename().string().rfind("libc.so", 0), 0u) << libc;
  EXPECT_EQ(ModulePathOf(nullptr), "");
  int onTheStack = 0;
  EXPECT_EQ(ModulePathOf(&onTheStack), "");
}

}  // namespace
}  // namespace platform::process
