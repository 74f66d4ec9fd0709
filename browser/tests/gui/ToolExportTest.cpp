/*
 * Checks how ExportCheckedTools reports the exports it refuses. Each refusal returns false and
 * shows exactly one application message box with an exclamation icon and an OK button. A
 * successful export returns true and shows none. A ScriptedMessageResponder answers the boxes and
 * records every one that is shown.
 */
#include "browser/gui/ToolExport.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <filesystem>

#include "platform/gui/MessageBox.h"
#include "platform/testing/TemporaryFolder.h"

namespace browser {
namespace {

using platform::gui::MessageAnswer;
using platform::gui::MessageBoxRecord;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;
using platform::gui::ScriptedMessageResponder;

TEST(ExportCheckedTools, SaysWhyNothingWasWrittenInAnApplicationMessageBox) {
  platform::testing::TemporaryFolder dir;
  const IniSettings settings(dir.File("ini.txt"), nullptr);
  const std::vector<ToolListItem> rows(2);
  // Three refusals: no checks at all, checks that are all off, and one row checked with a path
  // inside a folder that does not exist.
  const struct {
    std::vector<bool> checks;
    std::string path;
    const char* text;
  } cases[] = {
      {{}, dir.File("tools.txt3"), "出力するファイルがありません。"},
      {{false, false}, dir.File("tools.txt3"), "取り込めるチェックが一つもありません。"},
      {{true, false}, dir.File("missing/tools.txt3"), "何らかの要因で工具データを書き込めません。"},
  };
  for (const auto& c : cases) {
    // One scripted OK per case answers the single box that the case expects.
    ScriptedMessageResponder answers({MessageAnswer::Ok});
    EXPECT_FALSE(ExportCheckedTools(rows, c.checks, settings, c.path));
    const MessageBoxRecord expected{wxTheApp->GetAppDisplayName().utf8_string(), c.text, MessageButtons::Ok,
                                    MessageIcon::Exclamation, MessageAnswer::Ok};
    EXPECT_EQ(answers.Shown(), std::vector<MessageBoxRecord>{expected}) << c.text;
  }
  // No case may leave the file behind, not even the first two, whose path is otherwise writable.
  EXPECT_FALSE(std::filesystem::exists(dir.File("tools.txt3")));
}

TEST(ExportCheckedTools, WrittenFileNeedsNoMessage) {
  platform::testing::TemporaryFolder dir;
  const IniSettings settings(dir.File("ini.txt"), nullptr);
  ScriptedMessageResponder answers;
  EXPECT_TRUE(ExportCheckedTools(std::vector<ToolListItem>(1), {true}, settings, dir.File("tools.txt3")));
  EXPECT_TRUE(answers.Shown().empty());
  // The nine bytes compared are CR, LF and "100 - '"; only the head of the file is checked.
  EXPECT_EQ(platform::testing::ReadBytes(dir.File("tools.txt3")).substr(0, 9), "\r\n100 - '");
}

}  // namespace
}  // namespace browser
