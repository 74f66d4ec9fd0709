/*
 * Drives the dialog's modal loop from a scripted callback that sets the controls by their
 * ControlId. It presses OK once with a refused diameter and once with valid ones, then checks the
 * one message shown and the resulting condition.
 */
#include "platform/selector/SelectorDialog.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "platform/gui/MessageBox.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/WindowScreenshot.h"

namespace platform::selector {
namespace {

namespace gui_testing = platform::gui::testing;

TEST(SelectorDialog, TakesTheChosenMakerTypeDiametersAndNameFragment) {
  SelectorDialog dialog(nullptr, {{1, "アサヒナ工具製作所"}, {3, "東雲ツーリング"}});
  // Answers the one message box that "1,5" brings up; Shown() records it for the check after the
  // loop.
  platform::gui::ScriptedMessageResponder answers({platform::gui::MessageAnswer::Ok});
  gui_testing::WhileModal([&] {
    // Selection 2 picks the second maker, number 3, because index 0 is the every-maker entry; type
    // selection 2 is family 200.
    dynamic_cast<wxChoice*>(dialog.FindWindow(SelectorDialog::kMaker))->SetSelection(2);
    dynamic_cast<wxChoice*>(dialog.FindWindow(SelectorDialog::kType))->SetSelection(2);
    dynamic_cast<wxTextCtrl*>(dialog.FindWindow(SelectorDialog::kDiameterFrom))->SetValue("1,5");
    dynamic_cast<wxTextCtrl*>(dialog.FindWindow(SelectorDialog::kName))
        ->SetValue(wxString::FromUTF8("ロングネック"));
    gui_testing::ClickButton(dialog, wxID_OK);  // the comma: refused, the dialog stays
    EXPECT_TRUE(dialog.IsModal());
    dynamic_cast<wxTextCtrl*>(dialog.FindWindow(SelectorDialog::kDiameterFrom))->SetValue("1.5");
    dynamic_cast<wxTextCtrl*>(dialog.FindWindow(SelectorDialog::kDiameterTo))->SetValue("6");
    // Taken while both diameters are valid, before the closing click.
    EXPECT_TRUE(gui_testing::SaveScreenshot(dialog, "selector-dialog.png"));
    gui_testing::ClickButton(dialog, wxID_OK);
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  ASSERT_EQ(answers.Shown().size(), 1u);
  EXPECT_EQ(answers.Shown()[0].text, "工具径は数値で入力してください。");
  EXPECT_EQ(BuildCondition(dialog.Choice()),
            "where 1 = 1 and TOOL_ATTRIBUTE.MANUFACTURER = 3 and TOOL_ATTRIBUTE.TYPE >= 200 and "
            "TOOL_ATTRIBUTE.TYPE < 300 and TOOL_PARAMETER.DIA >= 1.5 and TOOL_PARAMETER.DIA <= 6 and "
            "TOOL_ATTRIBUTE.NAME like '%ロングネック%' escape '!' ");
}

}  // namespace
}  // namespace platform::selector
