#pragma once
// Calls into the toolkit that wx loaded (GTK, GDK), for what wx does not offer: each entry
// point is looked up by name in the running program, its object types kept opaque. Without the
// toolkit (wx on another platform) nothing is found, and the caller does without.

#include <dlfcn.h>

namespace platform::gui {

// Sets `function` to the toolkit's entry point `name`; false when the program has none.
template <typename Function>
bool LookUpToolkit(const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
  return function != nullptr;
}

}  // namespace platform::gui
