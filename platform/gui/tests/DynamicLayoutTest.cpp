#include "platform/gui/DynamicLayout.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/testing/GuiTest.h"

#include <gtest/gtest.h>

namespace platform::gui {
namespace {

// The shares of a list dialog: buttons follow the corner, the list takes most of the growth,
// a side panel the rest.
DialogTemplate ResizableTemplate() {
  return DialogTemplate("resize", 200, 100, "MS UI Gothic", 12, DialogTemplate::kModalFrame | wxRESIZE_BORDER)
      .Add(ControlTemplate(ControlKind::PushButton, wxID_OK, "OK", 140, 80, 50, 14).Move(100, 100))
      .Add(ControlTemplate(ControlKind::ListView, 1000, "", 7, 7, 120, 60).Grow(70, 100))
      .Add(ControlTemplate(ControlKind::Frame, 1085, "", 130, 7, 60, 60).Move(70, 0).Grow(30, 100))
      .Add({ControlKind::PushButton, 1001, "stay", 7, 80, 30, 14});
}

TEST(DynamicLayout, ControlsMoveAndGrowByTheirShareOfTheSizeChange) {
  RegisterDialogTemplate(9301u, ResizableTemplate());
  Dialog dialog(9301u, nullptr);
  ASSERT_TRUE(dialog.Create(9301u, nullptr));
  const wxSize reference = dialog.GetClientSize();
  std::map<int, wxRect> before;
  for (int id : {int{wxID_OK}, 1000, 1085, 1001}) before[id] = dialog.FindWindow(id)->GetRect();

  dialog.SetClientSize(reference + wxSize(100, 40));
  ASSERT_TRUE(testing::WaitFor([&] { return dialog.FindWindow(wxID_OK)->GetRect() != before[wxID_OK]; }));

  const struct {
    int id;
    wxRect change;  // x, y, width, height
  } expected[] = {
      {wxID_OK, {100, 40, 0, 0}},
      {1000, {0, 0, 70, 40}},
      {1085, {70, 0, 30, 40}},
      {1001, {0, 0, 0, 0}},
  };
  for (const auto& e : expected) {
    const wxRect& b = before[e.id];
    const wxRect want(b.x + e.change.x, b.y + e.change.y, b.width + e.change.width,
                      b.height + e.change.height);
    EXPECT_EQ(dialog.FindWindow(e.id)->GetRect(), want) << e.id;
  }

  // Smaller than the template: everything back at its template place, nothing shrinks below.
  dialog.SetClientSize(reference - wxSize(50, 30));
  ASSERT_TRUE(testing::WaitFor([&] { return dialog.FindWindow(wxID_OK)->GetRect() == before[wxID_OK]; }));
  for (const auto& e : expected) EXPECT_EQ(dialog.FindWindow(e.id)->GetRect(), before[e.id]) << e.id;
  dialog.DestroyWindow();
}

}  // namespace
}  // namespace platform::gui
