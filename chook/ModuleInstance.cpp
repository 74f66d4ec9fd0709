#include "chook/ModuleInstance.h"

#include <dlfcn.h>

namespace chook {
namespace {

// The file of the shared object that holds `address`.
std::string SharedObjectPath(const void* address) {
  Dl_info info{};
  return dladdr(address, &info) != 0 && info.dli_fname != nullptr ? info.dli_fname : "";
}

std::string& KeptModulePath() {
  static std::string path;
  return path;
}

// The load and unload hooks of the library: the dynamic loader runs them when
// the host opens and closes the plug-in.
__attribute__((constructor)) void OnModuleLoad() {
  KeptModulePath() = SharedObjectPath(reinterpret_cast<const void*>(&OnModuleLoad));
}

__attribute__((destructor)) void OnModuleUnload() { KeptModulePath().clear(); }

}  // namespace

const std::string& ModuleFilePath() { return KeptModulePath(); }

}  // namespace chook
