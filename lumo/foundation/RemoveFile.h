#pragma once
// File removal that reports instead of throwing.

#include "lumo/foundation/Path.h"

namespace lumo::os {

// Deletes the file: 0 when it is gone (also when there was none), 1 when the
// deletion failed. Never throws.
int RemoveFile(const lumo::filesystem::Path& path);

}  // namespace lumo::os
