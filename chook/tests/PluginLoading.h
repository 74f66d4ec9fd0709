#pragma once
// Loads the plug-in file into a test process that plays the host.

#include <dlfcn.h>

namespace chook::fixture {

// The plug-in file opened as the host opens it; null when it cannot be (dlerror() says why).
// The ODBC installer library that comes with the plug-in keeps what it has read of the
// driver list in a cache for the life of the process, which nothing frees: it stays loaded
// here, as a system library of the host would, so that unloading the plug-in strands no
// memory but the plug-in's own.
inline void* LoadPlugin(const char* file) {
  static void* const installer = dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_NODELETE);
  static_cast<void>(installer);
  return dlopen(file, RTLD_NOW | RTLD_LOCAL);
}

}  // namespace chook::fixture
