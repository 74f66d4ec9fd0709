/*
 * Finds the file that the running program, or the module holding a given address, was loaded from,
 * using /proc/self/exe and the loader's link map from dladdr1.
 */
#include "platform/process/ModulePath.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <system_error>

namespace platform::process {

std::string ProgramPath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : program.string();
}

std::string ModulePathOf(const void* address) {
  Dl_info info{};
  link_map* module = nullptr;
  if (address == nullptr ||
      ::dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) == 0 ||
      module == nullptr) {
    return {};
  }
  // The loader keeps no name for the program itself; /proc knows its file.
  if (module->l_name == nullptr || module->l_name[0] == '\0') return ProgramPath();
  std::error_code error;
  // Resolves symlinks and dot parts of the loader's recorded name; when that fails, the name is
  // returned as recorded.
  const std::filesystem::path path = std::filesystem::weakly_canonical(module->l_name, error);
  return error ? std::string(module->l_name) : path.string();
}

}  // namespace platform::process
