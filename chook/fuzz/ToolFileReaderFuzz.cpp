// The tool file as any program may leave it: reading never ends the process,
// and every line that begins with the cutting-data tag gives one record.
#include <cstdlib>
#include <string_view>

#include "chook/ToolFileReader.h"
#include "platform/fuzzing/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = platform::fuzzing::WriteFuzzFile("convertToolFile.txt3", data, size);
  std::vector<chook::ToolFileRecord> records;
  if (!chook::ReadToolFile(path, records)) std::abort();

  // Lines end at LF; the tag stands at a line's very beginning.
  std::size_t tools = 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (std::size_t start = 0; start <= bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    if (bytes.substr(start, end - start).starts_with("300 - '")) ++tools;
    start = end + 1;
  }
  if (records.size() != tools) std::abort();
  return 0;
}
