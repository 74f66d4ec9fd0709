#pragma once
// Which list columns the result list shows, in which order and how wide:
// the file cindralHeader.txt, or the built-in default set.

#include <string>
#include <vector>

#include "browser/model/UserMessage.h"

namespace browser {

// One shown column: its column index (0 to 23) and width in pixels.
struct ListHeaderEntry {
  int columnIndex = 0;
  int width = 0;

  bool operator==(const ListHeaderEntry&) const = default;
};

// The shown columns in display order: entry k is list column k + 1 (list
// column 0 holds the check boxes).
class ListHeaderConfig {
 public:
  static constexpr const char* kFileName = "cindralHeader.txt";  // in the working directory
  static constexpr int kDefaultWidth = 100;  // pixels, for a column that is not configured

  // Uses cindralHeader.txt in the working directory, or `filePath`. When the
  // file does not exist, the entries are the default set; otherwise they
  // stay empty until Read.
  explicit ListHeaderConfig(ShowMessageFn showMessage, std::string filePath = kFileName);

  // The eleven default columns.
  static const std::vector<ListHeaderEntry>& DefaultColumns();

  void SetDefaults();

  // Appends the file's columns to the entries. A line with an unknown name is
  // reported and skipped; the first line without a name and comma ends the
  // reading. False, entries unchanged, when the file cannot be opened.
  bool Read();

  // Writes the entries as "name,width" lines in CP932, replacing the file.
  bool Write() const;

  // The column index of entry n; false after the message "err: get_nHeaderEnum"
  // when there is no entry n.
  bool get_nHeaderEnum(int n, int& columnIndex) const;

  const std::string& filePath() const { return filePath_; }

  std::vector<ListHeaderEntry> entries;

 private:
  std::string filePath_;
  ShowMessageFn showMessage_;
};

}  // namespace browser
