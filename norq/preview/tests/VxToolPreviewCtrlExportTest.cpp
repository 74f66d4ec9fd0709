// A program that links only libNorq reaches the control through its exported interface.
#include "norq/model/Tool.h"
#include "norq/preview/VxToolPreviewCtrl.h"
#include "platform/gui/testing/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

namespace {

// Attaches the control to a placeholder panel that has id 1085 at (10, 20). It then checks that
// the control took that id and position, is a wxGLCanvas, and reports its own class name. After
// that it waits for a first paint, with 20000 passed to WaitFor as the limit, before making view
// calls through the exported interface.
TEST(VxToolPreviewCtrlExport, ShowsAToolThroughTheSharedLibrary) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "export", wxDefaultPosition, wxSize(300, 700));
  auto* placeholder = new wxPanel(new wxPanel(frame), 1085, wxPoint(10, 20), wxSize(200, 600));
  norqs::VxToolPreviewCtrl* preview = norqs::VxToolPreviewCtrl::AttachToFrame(placeholder);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->GetId(), 1085);
  EXPECT_EQ(preview->GetPosition(), wxPoint(10, 20));
  EXPECT_TRUE(preview->IsKindOf(wxCLASSINFO(wxGLCanvas)));
  EXPECT_EQ(preview->GetClassInfo()->GetClassName(), wxString("VxToolPreviewCtrl"));
  bool painted = false;
  // Skip lets the paint go on to the control's own handler after the flag is set, so the control
  // still draws.
  preview->Bind(wxEVT_PAINT, [&painted](wxPaintEvent& event) {
    painted = true;
    event.Skip();
  });
  frame->Show();
  ASSERT_TRUE(platform::gui::testing::WaitFor([&painted] { return painted; }, 20000));

  norqs::Tool tool;
  tool.shapeCode = 101;
  tool.diameter = 6.0;
  tool.fluteLength = 12.0;
  tool.shankDiameter = 6.0;
  tool.length = 50.0;
  preview->SetBGColor(0, 0x800000);
  preview->EnableViewAxis(0);
  preview->SetTool(tool);
  preview->ViewFront(1);
  preview->ViewZoom(0);
  preview->ViewOffset(0.1, 0.0, 0);
  // The control must still be found under the placeholder's id after the view calls.
  EXPECT_EQ(frame->FindWindow(1085), preview);
  frame->Destroy();
  platform::gui::testing::ProcessEvents();
}

}  // namespace
