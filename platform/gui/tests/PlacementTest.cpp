#include "platform/gui/Placement.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/testing/GuiTest.h"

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
  set.rcNormalPosition = {100, 120, 500, 420};
  ASSERT_TRUE(dialog.SetWindowPlacement(set));
  dialog.Show();
  testing::ProcessEvents();

  WindowPlacement got{};
  got.length = sizeof(WindowPlacement);
  ASSERT_TRUE(dialog.GetWindowPlacement(got));
  EXPECT_EQ(got.showCmd, kShowNormal);
  EXPECT_EQ(got.flags, 0u);
  EXPECT_EQ(got.rcNormalPosition, set.rcNormalPosition);
  EXPECT_EQ(got.ptMinPosition, (PlacementPoint{-1, -1}));
  EXPECT_EQ(got.ptMaxPosition, (PlacementPoint{-1, -1}));
}

TEST_F(PlacementTest, RecordsOfAnotherLengthAndWindowsNotCreatedAreRefused) {
  WindowPlacement wrong{};
  wrong.length = 40;
  wrong.showCmd = kShowNormal;
  wrong.rcNormalPosition = {1, 2, 300, 200};
  const wxRect before = dialog.GetRect();
  EXPECT_FALSE(dialog.SetWindowPlacement(wrong));
  EXPECT_FALSE(dialog.GetWindowPlacement(wrong));
  EXPECT_EQ(dialog.GetRect(), before);

  Dialog notCreated;
  WindowPlacement record{};
  record.length = sizeof(WindowPlacement);
  EXPECT_FALSE(notCreated.GetWindowPlacement(record));
}

TEST(VirtualScreen, SpansEveryDisplay) {
  wxRect all;
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) all.Union(wxDisplay(i).GetGeometry());
  EXPECT_EQ(VirtualScreenSize(), all.GetSize());
  EXPECT_GT(VirtualScreenSize().x, 0);
}

}  // namespace
}  // namespace platform::gui
