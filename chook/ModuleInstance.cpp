#include "chook/ModuleInstance.h"

#include "platform/process/ModulePath.h"

namespace chook {
namespace {

std::string& KeptModulePath() {
  static std::string path;
  return path;
}

// The load and unload hooks of the library: the dynamic loader runs them when
// the host opens and closes the plug-in.
__attribute__((constructor)) void OnModuleLoad() {
  KeptModulePath() = platform::process::ModulePathOf(reinterpret_cast<const void*>(&OnModuleLoad));
}

__attribute__((destructor)) void OnModuleUnload() { KeptModulePath().clear(); }

}  // namespace

const std::string& ModuleFilePath() { return KeptModulePath(); }

}  // namespace chook
