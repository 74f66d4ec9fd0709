#pragma once
// The browser's main dialog in this test process: a working directory of its own (where the
// list-column file, maker.txt and sql.txt lie) and the settings in the test program's folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "browser/gui/CcindralVelkDlg.h"
#include "browser/model/SettingsPaths.h"
#include "dbaccess/ToolRecords.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/testing/TemporaryFolder.h"

namespace browser::testing {

using platform::testing::ReadBytes;
using platform::testing::WriteBytes;

// `Base` is the fixture of what else the test needs (a live catalogue ...); its SetUp comes first.
template <typename Base>
class MainDialogTestOn : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    if (this->IsSkipped()) return;
    previous = std::filesystem::current_path();
    std::filesystem::current_path(work.Path());
    // Every test of this program writes the same settings, so tests running side by side
    // never see each other's: a limit of 25 tools before the search asks.
    const std::string ini = IniFilePath();
    WriteBytes(ini + ".new", "maxData@:@25\r\n");
    std::filesystem::rename(ini + ".new", ini);
  }
  void TearDown() override {
    if (!previous.empty()) std::filesystem::current_path(previous);
    if (unscripted) {
      EXPECT_TRUE(unscripted->Shown().empty())
          << "a message box that the test did not expect: " << unscripted->Shown().front().text;
    }
    Base::TearDown();
  }

  // Runs the dialog modally with `arguments`; `action` runs inside the modal loop, and the
  // dialog is closed with Cancel afterwards when the action left it open. The dialog's result.
  int RunDialog(const std::vector<std::string>& arguments,
                const std::function<void(CcindralVelkDlg&)>& action) {
    CcindralVelkDlg dialog(arguments);
    platform::gui::testing::WhileModal([&] {
      platform::gui::testing::ProcessEvents();
      action(dialog);
      if (dialog.IsModal()) dialog.EndDialog(wxID_CANCEL);
    });
    return dialog.DoModal();
  }

  std::string WorkFile(const std::string& name) const { return work.File(name); }

  platform::testing::TemporaryFolder work{"browser-dialog"};
  std::filesystem::path previous;
  // Answers every box that a test's own script does not, so that none can wait for a person.
  // A test that answers real boxes with real input resets it.
  std::optional<platform::gui::ScriptedMessageResponder> unscripted{std::in_place};
};

using MainDialogTest = MainDialogTestOn<::testing::Test>;

// A fetched tool with a key, a name and a diameter.
inline CindralLib::ToolData FetchedTool(const std::string& id, const std::string& name, double dia) {
  CindralLib::ToolData tool;
  tool.ID = id;
  tool.NAME = name;
  tool.DIA = dia;
  tool.LENGTH = 50;
  tool.FLUTE_LENGTH = 12;
  tool.FLUTE = 2;
  tool.TYPE = 100;
  tool.STATUS = 2;
  return tool;
}

}  // namespace browser::testing
