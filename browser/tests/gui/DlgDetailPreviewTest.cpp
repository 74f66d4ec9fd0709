// The detail dialog's preview of sample tools with a shank wider than their cutting diameter,
// which the sample once gave a shank taper (drawn as funnels) although their shanks are straight.
#include <gtest/gtest.h>

#include "browser/gui/DlgDetail.h"
#include "browser/gui/PreviewMouse.h"
#include "browser/tests/gui/DetailFixture.h"
#include "browser/tests/gui/PreviewPixels.h"
#include "browser/tests/model/WidestStatedDiameter.h"

namespace browser::testing {
namespace {

TEST_F(DetailDialogTest, ThePreviewDrawsAToolNoWiderThanItsStatedDiameters) {
  // A square, a ball, a long-neck radius and a taper ball end mill.
  for (const std::string id : {"YK-100-0011", "KZ-200-0026", "KZ-301-0050", "KF-402-0018"}) {
    SCOPED_TRACE(id);
    DlgDetail dialog;
    dialog.toolItem = FetchRow(id);
    const CindralLib::ToolData& tool = dialog.toolItem.tool;
    RunModal(dialog, [&] {
      wxWindow& preview = *dialog.FindWindow(IDC_PREVIEW);
      wxRect drawn;
      ASSERT_TRUE(gui_testing::WaitFor([&] {
        drawn = BrightPixels(preview);
        return !drawn.IsEmpty();
      }));
      // Seen from the front the tool stands upright, fitted into the view: its drawn width to its
      // drawn height is its widest radius, twice, to its length.
      const double widest = 2 * kWidestRadiusPerDiameter * WidestStatedDiameter(tool);
      EXPECT_LE(drawn.width, widest / tool.LENGTH * drawn.height + 4)
          << drawn.width << " x " << drawn.height << " pixels";
      EXPECT_TRUE(SaveScreenshot(dialog, "detail-dialog-preview-" + id + ".png"));
      PressButton(dialog, wxID_CANCEL);
    });
  }
}

}  // namespace
}  // namespace browser::testing
