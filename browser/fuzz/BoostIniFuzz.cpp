// bini.txt as a user or another program may leave it: reading never ends the
// process, and a file that reads writes back to the same switches.
#include <cstdlib>

#include "browser/model/BoostIni.h"
#include "platform/fuzzing/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace browser;
  const std::string path = platform::fuzzing::WriteFuzzFile("bini.txt", data, size);
  BoostINI read{1, 1, 1};
  if (!LoadBoostINI(read, path)) {
    if (read.openURL_amazon != 1 || read.openURL_misumi != 1 || read.openURL_monotaro != 1) std::abort();
    return 0;
  }
  const std::string again = platform::fuzzing::FreshFuzzPath("bini-again.txt");
  BoostINI reread{-7, -7, -7};
  if (!SaveBoostINIFile(read, again) || !LoadBoostINI(reread, again)) std::abort();
  if (reread.openURL_amazon != read.openURL_amazon || reread.openURL_misumi != read.openURL_misumi ||
      reread.openURL_monotaro != read.openURL_monotaro)
    std::abort();
  return 0;
}
