#pragma once
// The export behind the main dialog's button "取り込む": the checked rows to
// the tool file, or a message saying why nothing was written.

#include <string>
#include <vector>

#include "browser/model/IniSettings.h"
#include "browser/model/ToolListItem.h"

class wxWindow;

namespace browser {

// Writes the rows whose list check box is set (`listChecks[j]` for list row
// j) to `toolFilePath`. True when the file was written; false after the
// message box that tells why not (no rows, none checked, not writable).
bool ExportCheckedTools(const std::vector<ToolListItem>& toolItems, const std::vector<bool>& listChecks,
                        const IniSettings& iniSettings, const std::string& toolFilePath,
                        wxWindow* parent = nullptr);

}  // namespace browser
