/*
 * Wraps the platform's program path in a lumo filesystem Path.
 */
#include "lumo/foundation/ModulePath.h"

#include "platform/process/ModulePath.h"

namespace lumo::os {

lumo::filesystem::Path GetProgramPath() { return lumo::filesystem::Path(platform::process::ProgramPath()); }

}  // namespace lumo::os
