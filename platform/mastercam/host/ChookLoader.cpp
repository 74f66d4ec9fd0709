/*
 * Loads a plug-in library with dlopen and resolves both entry points. It passes the host version
 * to m_version once at load. RunCommand later calls m_main, and the destructor unloads the
 * library.
 */
#include "platform/mastercam/host/ChookLoader.h"

#include <dlfcn.h>

#include "platform/mastercam/ChookEntry.h"

namespace platform::mastercam {

ChookLoader::ChookLoader(const std::string& file) {
  handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* reason = dlerror();
    error_ = reason != nullptr ? reason : "cannot open " + file;
    return;
  }
  const auto version = reinterpret_cast<ChookVersionEntry>(dlsym(handle_, kChookVersionEntry));
  const auto main = reinterpret_cast<ChookMainEntry>(dlsym(handle_, kChookMainEntry));
  if (version == nullptr || main == nullptr) {
    error_ = file + " has no m_version or m_main";
    return;
  }
  version_ = version(kHostVersion);
  main_ = main;
}

ChookLoader::~ChookLoader() {
  if (handle_ != nullptr) dlclose(handle_);
}

// main_ is set only after both entries resolve, so a failure at any load step makes this return
// -1.
int ChookLoader::RunCommand() { return main_ != nullptr ? main_(nullptr) : -1; }

}  // namespace platform::mastercam
