// ini.txt as a user may edit it: loading never ends the process; a load that
// took every line leaves a file that the next load reads to the same values
// without changing it; saving one key keeps every other line.
#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "browser/model/IniFile.h"
#include "browser/model/IniSettings.h"
#include "browser/model/TextFile.h"
#include "platform/fuzzing/FuzzFiles.h"

namespace {

auto Values(const browser::IniSettings& s) {
  return std::tie(s.shoulder, s.holderDia, s.holderLen, s.zFeed, s.rFeed, s.maxData, s.isOldFmtTl,
                  s.toolNameAfter);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace browser;
  const std::string path = platform::fuzzing::WriteFuzzFile("ini.txt", data, size);
  bool told = false;
  const IniSettings first(path, [&](const std::string&) { told = true; });
  if (told) return 0;  // a bad number: the load stopped there, as the user was told

  const std::optional<std::string> loaded = ReadFileBytes(path);
  const IniSettings second(path, [](const std::string&) { std::abort(); });
  if (Values(second) != Values(first) || ReadFileBytes(path) != loaded) std::abort();

  std::vector<std::string> before;
  if (!ReadIniLines(path, before) || !SaveIniValue(path, "rFeed", "5000")) std::abort();
  std::vector<std::string> after;
  if (!ReadIniLines(path, after)) std::abort();
  // The key's line is looked for among the lines as read; writing then drops
  // every CR inside a line and the lines left empty by that.
  const auto saved = std::find_if(before.begin(), before.end(),
                                  [](const std::string& line) { return line.starts_with("rFeed@:@"); });
  if (saved != before.end()) {
    *saved = "rFeed@:@5000";
  } else {
    before.push_back("rFeed@:@5000");
  }
  std::vector<std::string> expected;
  for (std::string line : before) {
    std::erase(line, '\r');
    if (!line.empty()) expected.push_back(line);
  }
  if (after != expected) std::abort();
  return 0;
}
