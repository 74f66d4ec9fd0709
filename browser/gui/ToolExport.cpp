/*
 * ToolExport.cpp turns the model's export result into a return value: a file written, or a message
 * box explaining why not.
 */
#include "browser/gui/ToolExport.h"

#include "browser/model/ToolFile.h"
#include "platform/gui/MessageBox.h"

namespace browser {

bool ExportCheckedTools(const std::vector<ToolListItem>& toolItems, const std::vector<bool>& listChecks,
                        const IniSettings& iniSettings, const std::string& toolFilePath, wxWindow* parent) {
  const ToolExportResult result = WriteCheckedTools(toolItems, listChecks, iniSettings, toolFilePath);
  // Only Written counts as success; every other result is shown to the user as its own message
  // text.
  if (result == ToolExportResult::Written) return true;
  platform::gui::ShowAppMessageBox(ToolExportMessage(result), platform::gui::MessageButtons::Ok,
                                   platform::gui::MessageIcon::Default, parent);
  return false;
}

}  // namespace browser
