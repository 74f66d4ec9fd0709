#pragma once
// The tool interchange file that the plug-in reads: three lines per checked
// tool ("100 - '", "200 - '", "300 - '" and fields joined by apostrophes),
// each line preceded by a line break, CP932 bytes, CR LF line ends.

#include <string>
#include <vector>

#include "browser/model/IniSettings.h"
#include "browser/model/ToolListItem.h"

namespace browser {

// Appends "\n" + line 100, "\n" + line 200 and "\n" + line 300 of one row to
// `text` (UTF-8), using the output settings of `settings`. An apostrophe in a
// text field becomes "’", a line break a blank, and a text ending in a tag's
// start ("100 - ") loses its last blank, so no field can shift.
void FormatToolFileLines(const ToolListItem& row, const IniSettings& settings, std::string& text);

enum class ToolExportResult {
  Written,         // the file holds every checked row
  NoRows,          // the list is empty
  NothingChecked,  // no row is checked
  CannotWrite,     // the file could not be opened or written
};

// Writes the rows whose list check box is set (`listChecks[j]` for list row
// j, which shows `rows[j]`) to `path`, replacing the file. The file is opened
// only when there is something to write.
ToolExportResult WriteCheckedTools(const std::vector<ToolListItem>& rows, const std::vector<bool>& listChecks,
                                   const IniSettings& settings, const std::string& path);

// The message that tells the user why nothing was exported; empty for Written.
std::string ToolExportMessage(ToolExportResult result);

}  // namespace browser
