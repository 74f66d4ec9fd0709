// A catalogue row whose radius is absurd against its cutting diameter, selected with a real click
// in the main dialog's list: the preview shows no solid and the dialog goes on answering.
#include <gtest/gtest.h>

#include <string>

#include "browser/gui/CcindralVelkDlg.h"
#include "browser/gui/PreviewMouse.h"
#include "browser/gui/ToolListCtrl.h"
#include "browser/tests/gui/MainDialogFixture.h"
#include "browser/tests/gui/PreviewPixels.h"
#include "platform/gui/testing/WindowInput.h"
#include "platform/gui/testing/WindowScreenshot.h"
#include "platform/gui/testing/XTestInput.h"

namespace browser::testing {
namespace {

namespace gui = platform::gui::testing;

// A long-neck radius end mill of the sample catalogue: diameter 2, corner radius 0.5, a neck of
// 1.9 to 20 mm with 18 mm straight before the line at 15 degrees, a shank of 3 up to 80 mm.
CindralLib::ToolData LongNeckRadiusMill(const std::string& id) {
  CindralLib::ToolData tool = FetchedTool(id, id, 2);
  tool.TYPE = 301;
  tool.LENGTH = 80;
  tool.SHOLDER_LENGTH = 20;
  tool.FLUTE_LENGTH = 2;
  tool.CRAD = 0.5;
  tool.NECK_DIA = 1.9;
  tool.NECK_LENGTH = 18;
  tool.NECK_ANGLE = 15;
  tool.SHANK_DIA = 3;
  tool.SHANK_TAPERANGLE = 15;
  return tool;
}

class HugeRadiusPreviewTest : public MainDialogTest {
 protected:
  // Screen point of the middle of list row `row`, clear of its check box.
  static wxPoint RowPoint(ToolListCtrl& list, long row) {
    wxRect rect;
    list.GetItemRect(row, rect);
    return list.ClientToScreen(wxPoint(rect.x + 60, rect.y + rect.height / 2));
  }

  gui::XTestInput input;
};

TEST_F(HugeRadiusPreviewTest, SelectingTheRowShowsNoSolidAndTheDialogGoesOnAnswering) {
  ASSERT_TRUE(input.Available()) << "the X server has no XTest extension";
  CindralLib::ToolData hugeCorner = LongNeckRadiusMill("huge corner radius");
  hugeCorner.CRAD = -99999.999;
  CindralLib::ToolData hugeNeck = LongNeckRadiusMill("huge neck radius");
  hugeNeck.NECK_RAD = 99999.999;

  RunDialog({WorkFile("tools.txt3"), "1"}, [&](CcindralVelkDlg& dialog) {
    dialog.AppendToolsToList({LongNeckRadiusMill("sound"), hugeCorner, hugeNeck});
    dialog.Move(20, 20);
    ASSERT_TRUE(gui::WaitFor([&] { return gui::IsOnScreen(dialog); }));
    gui::BringToFront(dialog);
    ToolListCtrl& list = *dialog.ToolList();
    wxWindow& preview = *dialog.FindWindow(IDC_PREVIEW);

    input.ClickAt(RowPoint(list, 0));
    ASSERT_TRUE(gui::WaitFor([&] { return !BrightPixels(preview).IsEmpty(); })) << "the sound tool is shown";
    for (long row : {1, 2}) {
      input.ClickAt(RowPoint(list, row));
      EXPECT_EQ(list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), row);
      EXPECT_TRUE(gui::WaitFor([&] { return BrightPixels(preview).IsEmpty(); })) << "row " << row;
    }
    EXPECT_TRUE(gui::SaveScreenshot(dialog, "browser-main-dialog-huge-radius.png"));

    input.ClickAt(RowPoint(list, 0));
    EXPECT_TRUE(gui::WaitFor([&] { return !BrightPixels(preview).IsEmpty(); })) << "the sound tool again";
  });
}

}  // namespace
}  // namespace browser::testing
