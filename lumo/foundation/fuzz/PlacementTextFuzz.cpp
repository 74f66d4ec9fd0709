// The window-placement text as a profile may hold it: reading never ends the
// process, and a text that reads writes back to one that reads the same.
#include <cstdlib>

#include "lumo/foundation/PlacementText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumo::mfc;
  const auto numbers = ParsePlacementText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!numbers) return 0;
  const std::string written = FormatPlacementText(*numbers);
  if (ParsePlacementText(written) != numbers) std::abort();
  return 0;
}
