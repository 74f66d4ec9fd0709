/*
 * Keeps the result list's shown columns as ListHeaderEntry values and moves them between memory
 * and the header file. The constructor falls back to the default set only when no file exists.
 * Read then appends the file's lines, Write saves the entries back, and get_nHeaderEnum maps a
 * display position to its column index.
 */
#include "browser/model/ListHeaderConfig.h"

#include <filesystem>

#include "browser/model/CFormat.h"
#include "browser/model/ListColumns.h"
#include "browser/model/TextFile.h"
#include "platform/text/CNumbers.h"

namespace browser {

ListHeaderConfig::ListHeaderConfig(ShowMessageFn showMessage, std::string filePath)
    : filePath_(std::move(filePath)), showMessage_(std::move(showMessage)) {
  std::error_code error;
  if (!std::filesystem::exists(filePath_, error)) SetDefaults();
}

const std::vector<ListHeaderEntry>& ListHeaderConfig::DefaultColumns() {
  // Pairs of column index and width in pixels, in display order.
  static const std::vector<ListHeaderEntry> kDefaults = {
      {0, 250}, {1, 110}, {2, 100}, {10, 70}, {11, 70}, {9, 50},
      {12, 50}, {3, 100}, {4, 140}, {5, 60},  {6, 70},
  };
  return kDefaults;
}

void ListHeaderConfig::SetDefaults() { entries = DefaultColumns(); }

bool ListHeaderConfig::Read() {
  std::vector<std::string> lines;
  if (!ReadTextLines(filePath_, lines)) return false;
  for (const std::string& line : lines) {
    const std::size_t comma = line.find(',');
    // Entries read before the break stay in the list.
    if (comma == std::string::npos || comma == 0) break;
    const std::string name = line.substr(0, comma);
    const int columnIndex = FindListColumn(name);
    if (columnIndex < 0) {
      if (showMessage_) {
        showMessage_("false:ヘッダーの読み込みに不具合が生じました\n" + name + "\n\n" + kFileName +
                     "を削除してください");
      }
      continue;
    }
    // The width is the number after the comma: "工具名,250" gives column 0 with width 250.
    entries.push_back({columnIndex, platform::text::Atoi(std::string_view(line).substr(comma + 1))});
  }
  return true;
}

bool ListHeaderConfig::Write() const {
  std::string text;
  for (const ListHeaderEntry& entry : entries) {
    // An entry whose index falls outside the table has no name to write, so it is dropped.
    if (entry.columnIndex < 0 || entry.columnIndex >= kListColumnCount) continue;
    text += std::string(ListHeaderNames[entry.columnIndex]) + "," + FormatD(entry.width) + "\n";
  }
  return WriteTextFile(filePath_, text, WriteMode::Replace);
}

bool ListHeaderConfig::get_nHeaderEnum(int n, int& columnIndex) const {
  if (n < 0 || static_cast<std::size_t>(n) >= entries.size()) {
    if (showMessage_) showMessage_("err: get_nHeaderEnum");
    return false;
  }
  columnIndex = entries[n].columnIndex;
  return true;
}

}  // namespace browser
