#include "lumo/foundation/ModulePath.h"

#include <filesystem>
#include <system_error>

namespace lumo::os {

lumo::filesystem::Path GetProgramPath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? lumo::filesystem::Path() : lumo::filesystem::Path(program.string());
}

}  // namespace lumo::os
