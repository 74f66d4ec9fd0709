#pragma once
// The file of the running program.

#include "lumo/foundation/Path.h"

namespace lumo::os {

// The full path of the running executable; an empty path when it cannot be read.
lumo::filesystem::Path GetProgramPath();

}  // namespace lumo::os
