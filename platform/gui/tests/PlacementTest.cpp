/*
 * Tests the placement records for dialogs. SetWindowPlacement moves and sizes a created dialog
 * from a stored normal rectangle given as left, top, right and bottom edges, and
 * GetWindowPlacement reports it back. A stored rectangle is pulled onto the first display's work
 * area, leaving kTypicalFrame for the frame, and only a dialog with a sizing border is shrunk.
 * Records whose length differs from the struct size, and dialogs without a window, are refused.
 */
#include "platform/gui/Placement.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/ScreenRoom.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/WindowInput.h"

#include <gtest/gtest.h>
#include <wx/display.h>

namespace platform::gui {
namespace {

class PlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterDialogTemplate(9401u,
                           DialogTemplate("placement", 200, 100, "MS Shell Dlg", 9,
                                          DialogTemplate::kModalFrame | wxRESIZE_BORDER | wxMAXIMIZE_BOX));
    ASSERT_TRUE(dialog.Create(9401u, nullptr));
  }
  void TearDown() override { dialog.DestroyWindow(); }
  Dialog dialog;
};

TEST_F(PlacementTest, NormalRectangleSetIsTheOneReadBack) {
  WindowPlacement set{};
  set.length = sizeof(WindowPlacement);
  set.showCmd = kShowNormal;
  // rcNormalPosition holds edges, so this is a 400 by 300 window with its corner at (100, 120).
  set.rcNormalPosition = {100, 120, 500, 420};
  ASSERT_TRUE(dialog.SetWindowPlacement(set));
  dialog.Show();
  ASSERT_TRUE(testing::WaitFor([&] { return testing::IsOnScreen(dialog); }));

  WindowPlacement got{};
  got.length = sizeof(WindowPlacement);
  ASSERT_TRUE(dialog.GetWindowPlacement(got));
  EXPECT_EQ(got.showCmd, kShowNormal);
  // A normal window reports no flags, and -1, -1 for the minimised and maximised positions.
  EXPECT_EQ(got.flags, 0u);
  EXPECT_EQ(got.rcNormalPosition, set.rcNormalPosition);
  EXPECT_EQ(got.ptMinPosition, (PlacementPoint{-1, -1}));
  EXPECT_EQ(got.ptMaxPosition, (PlacementPoint{-1, -1}));
}

TEST(Placement, ANormalRectangleOpensOnTheWorkAreaWithRoomForTheFrameAndOnlyASizableWindowShrinks) {
  const wxRect area = wxDisplay(0u).GetClientArea();
  const wxSize room = area.GetSize() - kTypicalFrame;  // Xvfb runs no window manager
  RegisterDialogTemplate(9402u, DialogTemplate("fixed", 200, 100, "MS Shell Dlg", 9));
  RegisterDialogTemplate(9403u, DialogTemplate("sizable", 200, 100, "MS Shell Dlg", 9,
                                               DialogTemplate::kModalFrame | wxRESIZE_BORDER));
  // Case two keeps its 400 by 300 size and is moved left and up until its far edges meet room, so
  // x becomes area.x + room.x - 400. Case three is cut down to room at the area's corner. The
  // fixed dialog is moved to the corner but keeps its oversized extent.
  const struct {
    const char* what;
    unsigned templateId;
    wxRect stored;
    wxRect opened;
  } cases[] = {
      {"on the screen", 9403u, {100, 120, 400, 300}, {100, 120, 400, 300}},
      {"lower right, partly off",
       9403u,
       {area.GetRight() - 100, area.GetBottom() - 50, 400, 300},
       {area.x + room.x - 400, area.y + room.y - 300, 400, 300}},
      {"larger than the screen",
       9403u,
       {area.x + 40, area.y + 30, area.width + 200, area.height + 100},
       {area.x, area.y, room.x, room.y}},
      {"larger, without a sizing border",
       9402u,
       {area.x + 40, area.y + 30, area.width + 200, area.height + 100},
       {area.x, area.y, area.width + 200, area.height + 100}},
  };
  for (const auto& c : cases) {
    Dialog dialog;
    ASSERT_TRUE(dialog.Create(c.templateId, nullptr));
    WindowPlacement placement{};
    placement.length = sizeof(WindowPlacement);
    placement.showCmd = kShowNormal;
    // Converts the case's x, y, width and height into the record's edge form.
    placement.rcNormalPosition = {c.stored.x, c.stored.y, c.stored.x + c.stored.width,
                                  c.stored.y + c.stored.height};
    ASSERT_TRUE(dialog.SetWindowPlacement(placement));
    EXPECT_EQ(dialog.GetRect(), c.opened) << c.what;
    dialog.DestroyWindow();
  }
}

// A length of 40 does not match the struct, so both calls fail and the window stays where it was.
TEST_F(PlacementTest, RecordsOfAnotherLengthAndWindowsNotCreatedAreRefused) {
  WindowPlacement wrong{};
  wrong.length = 40;
  wrong.showCmd = kShowNormal;
  wrong.rcNormalPosition = {1, 2, 300, 200};
  const wxRect before = dialog.GetRect();
  EXPECT_FALSE(dialog.SetWindowPlacement(wrong));
  EXPECT_FALSE(dialog.GetWindowPlacement(wrong));
  EXPECT_EQ(dialog.GetRect(), before);

  // A dialog whose Create was never called has no window to read from.
  Dialog notCreated;
  WindowPlacement record{};
  record.length = sizeof(WindowPlacement);
  EXPECT_FALSE(notCreated.GetWindowPlacement(record));
}

TEST(VirtualScreen, SpansEveryDisplay) {
  wxRect all;
  // The expected size is the union of every display's full geometry, not only the work areas.
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) all.Union(wxDisplay(i).GetGeometry());
  EXPECT_EQ(VirtualScreenSize(), all.GetSize());
  EXPECT_GT(VirtualScreenSize().x, 0);
}

}  // namespace
}  // namespace platform::gui
