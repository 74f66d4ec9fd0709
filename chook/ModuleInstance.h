#pragma once
// The plug-in's own module, kept from the moment the host loads the library
// until it unloads it.

#include <string>

namespace chook {

// The full path of the plug-in file as the host loaded it; empty before the
// load hook ran or after the unload hook.
const std::string& ModuleFilePath();

}  // namespace chook
