/*
 * Checks FindControl, which returns a dialog's control by id as a reference of the requested wx
 * type. When the id is missing, or the control is of another kind, it stops the process with a
 * message naming the id, the expected type and the dialog's class. The fixture creates a dialog
 * holding button 1000 and static text 1001 before each test and destroys it afterwards. Binding in
 * DoDataExchange goes through the same check.
 */
#include "platform/gui/FindControl.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/DialogTemplate.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>

namespace platform::gui {
namespace {

class FindControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterDialogTemplate(9301u, DialogTemplate("Find", 120, 60, "MS Shell Dlg", 9)
                                      .Add({ControlKind::PushButton, 1000, "押す", 7, 7, 50, 14})
                                      .Add({ControlKind::StaticText, 1001, "文", 7, 30, 50, 8}));
    ASSERT_TRUE(dialog.Create(9301u, nullptr));
  }
  void TearDown() override { dialog.DestroyWindow(); }

  Dialog dialog;
};

TEST_F(FindControlTest, GivesTheControlOfTheTemplateAsItsKind) {
  EXPECT_EQ(FindControl<wxButton>(dialog, 1000).GetLabel(), wxString::FromUTF8("押す"));
  // Asking for wxWindow accepts any control, so the reference is the same object FindWindow
  // returns.
  EXPECT_EQ(&FindControl<wxWindow>(dialog, 1001), dialog.FindWindow(1001));
}

TEST_F(FindControlTest, MissingControlOrOneOfAnotherKindStopsWithAMessageNamingIt) {
  // The threadsafe style re-executes the test binary for each death test instead of only forking.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(FindControl<wxButton>(dialog, 1002),
               "Control 1002 \\(wxButton\\) is missing from platform::gui::Dialog\\.");
  // The message names the control's actual class, TemplateLabel, so a control of the wrong kind is
  // told apart from a missing one.
  EXPECT_DEATH(FindControl<wxButton>(dialog, 1001),
               "Control 1001 of platform::gui::Dialog is a platform::gui::TemplateLabel, not a wxButton\\.");
}

// Binds a control that the template lacks.
class MissingBindingDialog : public Dialog {
 protected:
  void DoDataExchange(DataExchange& exchange) override {
    Dialog::DoDataExchange(exchange);
    exchange.Control(1002, button);
  }

 private:
  wxButton* button = nullptr;
};

TEST_F(FindControlTest, DataExchangeWithAMissingControlStopsAsTheLookupDoes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The pattern leaves the front of the class name open, so it matches whatever namespace
  // qualification the name is printed with.
  EXPECT_DEATH(
      {
        MissingBindingDialog binding;
        binding.Create(9301u, nullptr);
      },
      "Control 1002 \\(wxButton\\) is missing from .*MissingBindingDialog\\.");
}

}  // namespace
}  // namespace platform::gui
