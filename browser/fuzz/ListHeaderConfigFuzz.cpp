// cindralHeader.txt as a user may edit it: the header dialog always has one
// item per column, and the columns read are written and read back unchanged.
#include <array>
#include <cstdlib>

#include "browser/model/ListColumns.h"
#include "browser/model/ListHeaderConfig.h"
#include "browser/model/ListHeaderItems.h"
#include "platform/fuzzing/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace browser;
  const std::string path = platform::fuzzing::WriteFuzzFile("cindralHeader.txt", data, size);
  ListHeaderConfig config([](const std::string&) {}, path);
  if (!config.Read()) std::abort();

  const std::vector<ListHeaderItem> items = MakeListHeaderItems(config.entries);
  std::array<int, kListColumnCount> seen{};
  for (const ListHeaderItem& item : items) {
    if (item.columnIndex < 0 || item.columnIndex >= kListColumnCount) std::abort();
    ++seen[item.columnIndex];
  }
  if (items.size() != kListColumnCount) std::abort();
  for (int count : seen) {
    if (count != 1) std::abort();
  }

  ListHeaderConfig written([](const std::string&) {}, platform::fuzzing::FreshFuzzPath("written.txt"));
  written.entries = config.entries;
  if (!written.Write()) std::abort();
  ListHeaderConfig reread([](const std::string&) { std::abort(); }, written.filePath());
  if (!reread.Read() || reread.entries != config.entries) std::abort();
  return 0;
}
