// The main dialog's double click on its list, on rows of the live sample catalogue, with real
// X input: the row's detail dialog, and the condition taken there back into the row.
#include <gtest/gtest.h>
#include <wx/timer.h>

#include <functional>
#include <string>
#include <utility>

#include "browser/gui/CcindralVelkDlg.h"
#include "browser/gui/DlgDetail.h"
#include "browser/gui/ToolListCtrl.h"
#include "browser/tests/gui/DetailFixture.h"
#include "browser/tests/gui/MainDialogFixture.h"
#include "platform/gui/testing/WindowInput.h"
#include "platform/gui/testing/WindowScreenshot.h"

namespace browser::testing {
namespace {

using platform::gui::testing::IsOnScreen;
using platform::gui::testing::SaveScreenshot;

// Runs `action` once on the first detail dialog that is modal on the screen; the action runs
// inside that dialog's modal loop and ends it.
class DetailWatcher : public wxTimer {
 public:
  explicit DetailWatcher(std::function<void(DlgDetail&)> action) : action(std::move(action)) { Start(10); }
  ~DetailWatcher() override { Stop(); }

  void Notify() override {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* detail = dynamic_cast<DlgDetail*>(window);
      if (!detail || !detail->IsModal() || !IsOnScreen(*detail)) continue;
      Stop();
      opened = true;
      tool = detail->toolItem.tool.ID;
      action(*detail);
      return;
    }
  }

  bool opened = false;
  std::string tool;  // the key of the tool that the dialog showed

 private:
  std::function<void(DlgDetail&)> action;
};

class MainDialogDetailTest : public MainDialogTestOn<DetailDialogTest> {
 protected:
  // The main dialog with the rows of the sample tools kQuoteTool and kFeedOnly; `action` runs
  // inside its modal loop once it is on the screen.
  void RunWithTwoRows(const std::function<void(CcindralVelkDlg&)>& action) {
    const CindralLib::ToolList tools = {FetchRow(kQuoteTool).tool, FetchRow(kFeedOnly).tool};
    RunDialog({}, [&](CcindralVelkDlg& dialog) {
      dialog.AppendToolsToList(tools);
      ASSERT_TRUE(gui_testing::WaitFor([&] { return IsOnScreen(dialog); }));
      action(dialog);
    });
  }

  // Double-clicks the list of `dialog` at `x`, `y` of the list's client area; true once the
  // dialog has handled it and a detail dialog that it opened has gone.
  bool DoubleClickList(CcindralVelkDlg& dialog, int x, int y) {
    ToolListCtrl& list = *dialog.ToolList();
    const HandledEvents<wxMouseEvent> doubleClicks(*list.GetMainWindowOfCompositeControl(),
                                                   {wxEVT_LEFT_DCLICK}, dialog);
    MoveTo(dialog, list.ClientToScreen(wxPoint(x, y)));
    input.DoubleClick(1);
    return gui_testing::WaitFor([&] { return doubleClicks.Count() > 0 && !AnyDetailDialog(); });
  }
  bool DoubleClickRow(CcindralVelkDlg& dialog, long row) {
    wxRect rect;
    if (!dialog.ToolList()->GetItemRect(row, rect)) return false;
    return DoubleClickList(dialog, rect.x + 60, rect.y + rect.height / 2);
  }

  // True while a detail dialog exists (from its creation to the end of the handler that made it).
  static bool AnyDetailDialog() {
    for (wxWindow* window : wxTopLevelWindows) {
      if (dynamic_cast<DlgDetail*>(window)) return true;
    }
    return false;
  }

  // The text that the list shows in the column headed `heading` of row `row`.
  static std::string Cell(CcindralVelkDlg& dialog, long row, const std::string& heading) {
    ToolListCtrl& list = *dialog.ToolList();
    for (int column = 0; column < list.GetColumnCount(); ++column) {
      wxListItem item;
      item.SetMask(wxLIST_MASK_TEXT);
      list.GetColumn(column, item);
      if (item.GetText().utf8_string() == heading) return list.GetItemText(row, column).utf8_string();
    }
    return "<no column " + heading + ">";
  }
};

TEST_F(MainDialogDetailTest, OkAfterAClickedConditionTakesItIntoTheDoubleClickedRow) {
  const struct {
    long row;
    const char* tool;
    long line;
    std::string work, feed, spindle;
  } cases[] = {
      {0, kQuoteTool, 1, "炭素鋼", "1200", "5000"},
      // A feed without spindle speed is a condition too.
      {1, kFeedOnly, 1, "アルミニウム合金", "1200", "0"},
  };
  for (const auto& c : cases) {
    RunWithTwoRows([&](CcindralVelkDlg& dialog) {
      const ToolListItem other = dialog.ToolItems()[1 - c.row];
      DetailWatcher watcher([&](DlgDetail& detail) {
        ASSERT_TRUE(WaitForConditions(detail, c.row == 0 ? 7 : 2));
        if (c.row == 1) {
          EXPECT_TRUE(SaveScreenshot(detail, "detail-dialog-from-main.png"));
        }
        ASSERT_TRUE(ClickList(detail, LinePoint(detail, c.line)));
        PressButton(detail, wxID_OK);
      });
      ASSERT_TRUE(DoubleClickRow(dialog, c.row));
      ASSERT_TRUE(watcher.opened) << "no detail dialog for row " << c.row;
      EXPECT_EQ(watcher.tool, c.tool);
      EXPECT_EQ(Cell(dialog, c.row, "被削材"), c.work);
      EXPECT_EQ(Cell(dialog, c.row, "送り"), c.feed);
      EXPECT_EQ(Cell(dialog, c.row, "回転"), c.spindle);
      EXPECT_EQ(dialog.ToolItems()[c.row].workMaterialText, c.work);
      EXPECT_EQ(dialog.ToolItems()[1 - c.row].workMaterialText, other.workMaterialText) << "the other row";
      // The list was rebuilt.
      EXPECT_EQ(dialog.ToolList()->FirstSelectedRow(), -1);
    });
  }
}

TEST_F(MainDialogDetailTest, CancelOrAConditionWithoutFeedAndSpindleKeepsTheRow) {
  const struct {
    long line;
    int button;
  } cases[] = {{1, wxID_CANCEL}, {0, wxID_OK}};
  for (const auto& c : cases) {
    RunWithTwoRows([&](CcindralVelkDlg& dialog) {
      DetailWatcher watcher([&](DlgDetail& detail) {
        ASSERT_TRUE(WaitForConditions(detail, 2));
        ASSERT_TRUE(ClickList(detail, LinePoint(detail, c.line)));
        PressButton(detail, c.button);
      });
      ASSERT_TRUE(DoubleClickRow(dialog, 1));
      ASSERT_TRUE(watcher.opened);
      const ToolListItem& row = dialog.ToolItems()[1];
      EXPECT_EQ(row.workMaterialText, "設定なし");
      EXPECT_EQ(row.feed, 0);
      EXPECT_EQ(row.spindle, 0);
      EXPECT_EQ(Cell(dialog, 1, "被削材"), "設定なし");
      // Not rebuilt: the row that the double click selected stays selected.
      EXPECT_EQ(dialog.ToolList()->FirstSelectedRow(), 1);
    });
  }
}

TEST_F(MainDialogDetailTest, ADoubleClickBelowTheLastRowOpensNothing) {
  RunWithTwoRows([&](CcindralVelkDlg& dialog) {
    DetailWatcher watcher([this](DlgDetail& detail) { PressButton(detail, wxID_CANCEL); });
    wxRect last;
    ASSERT_TRUE(dialog.ToolList()->GetItemRect(1, last));
    ASSERT_LT(last.GetBottom() + 40, dialog.ToolList()->GetClientSize().y);
    ASSERT_TRUE(DoubleClickList(dialog, last.x + 60, last.GetBottom() + 30));
    EXPECT_FALSE(watcher.opened);
  });
}

}  // namespace
}  // namespace browser::testing
