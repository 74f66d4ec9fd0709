/*
 * Tests the Dialog base class through a small name-editing dialog built from a registered
 * template. A modal run fills the edit control from the member, OK copies the text back, and every
 * way of cancelling leaves the member untouched. Each test calls WhileModal before DoModal,
 * passing the steps to perform once the modal loop is running, and then checks the end code
 * DoModal returns. Subclasses check three variations: a derived event table that takes OK, an
 * EndDialog call made during OnInitDialog, and an OnOK override that first asks a scripted message
 * box.
 */
#include "platform/gui/Dialog.h"

#include "platform/gui/MessageBox.h"
#include "platform/gui/testing/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/textctrl.h>

namespace platform::gui {
namespace {

using testing::ClickButton;
using testing::PressKey;
using testing::WhileModal;

constexpr unsigned kNameTemplate = 9101;

// Registers the shared layout: one edit control with id 1005, then OK and Cancel, with OK as the
// default push button so Enter activates it.
void RegisterTemplates() {
  DialogTemplate name("名前", 160, 60, "MS UI Gothic", 12);
  name.Add({ControlKind::Edit, 1005, "", 7, 7, 146, 14})
      .Add({ControlKind::DefPushButton, wxID_OK, "OK", 49, 39, 50, 14})
      .Add({ControlKind::PushButton, wxID_CANCEL, "キャンセル", 103, 39, 50, 14});
  RegisterDialogTemplate(kNameTemplate, name);
  // The visible copy under a string key lets Create show the dialog at once without a modal loop,
  // which the modeless test relies on.
  RegisterDialogTemplate("MODELESS", name.Visible());
}

// Edits one name; counts its own DestroyWindow calls.
class NameDialog : public Dialog {
 public:
  // The base only stores the template id here, and the lookup happens when the window is created,
  // so registering in the body is still early enough. The inherited constructors let tests pass
  // another id.
  NameDialog() : Dialog(kNameTemplate, nullptr) { RegisterTemplates(); }
  using Dialog::Dialog;

  // Starting value shown in the edit by a modal run; tests compare against it to tell whether OK's
  // read-back ran.
  std::string name = "初期値";
  // Set by exchange.Control during data exchange; it is only meaningful while the dialog's window
  // exists.
  wxTextCtrl* edit = nullptr;
  int destroyCount = 0;

  // Counting here lets tests check that the window is destroyed exactly once per modal run,
  // including when EndDialog comes from OnInitDialog.
  bool DestroyWindow() override {
    ++destroyCount;
    return Dialog::DestroyWindow();
  }

 protected:
  // Runs in both directions. With saveAndValidate false it pushes name into the edit during
  // initialisation; with it true it reads the edit back into name on OK. The control must be bound
  // first, because edit is dereferenced on both paths.
  void DoDataExchange(DataExchange& exchange) override {
    Dialog::DoDataExchange(exchange);
    exchange.Control(1005, edit);
    if (exchange.saveAndValidate)
      name = edit->GetValue().utf8_string();
    else
      edit->SetValue(wxString::FromUTF8(name));
  }
};

// The callback reads the edit inside the loop to prove initialisation filled it, then types new
// text and clicks OK. After DoModal returns, the member holds the typed text and the window is
// gone.
TEST(Dialog, ModalRunFillsControlsAndOkReadsThemBackThenDestroysTheWindow) {
  NameDialog dialog;
  std::string shownName;
  WhileModal([&] {
    shownName = dialog.edit->GetValue().utf8_string();
    dialog.edit->SetValue(wxString::FromUTF8("工具"));
    ClickButton(dialog, wxID_OK);
  });
  EXPECT_EQ(dialog.DoModal(), wxID_OK);
  EXPECT_EQ(shownName, "初期値");
  EXPECT_EQ(dialog.name, "工具");
  EXPECT_EQ(dialog.destroyCount, 1);
  EXPECT_FALSE(dialog.HasWindow());
}

TEST(Dialog, CancelButtonEscapeAndCloseBoxEndWithCancelAndKeepTheMembers) {
  // Each way closes a fresh dialog after changing the edit, so a name still at its starting value
  // shows that the cancel path skipped the read-back.
  const std::vector<std::pair<const char*, std::function<void(NameDialog&)>>> ways{
      {"cancel button", [](NameDialog& d) { ClickButton(d, wxID_CANCEL); }},
      {"Esc key", [](NameDialog& d) { PressKey(d, WXK_ESCAPE); }},
      {"close box", [](NameDialog& d) { d.Close(); }},
  };
  for (const auto& [way, close] : ways) {
    NameDialog dialog;
    WhileModal([&] {
      dialog.edit->SetValue("changed");
      close(dialog);
    });
    EXPECT_EQ(dialog.DoModal(), wxID_CANCEL) << way;
    EXPECT_EQ(dialog.name, "初期値") << way;
  }
}

// Enter goes to the template's DefPushButton, which is OK, so the edit's text is saved just as a
// click would save it.
TEST(Dialog, EnterKeyClicksTheDefaultButton) {
  NameDialog dialog;
  WhileModal([&] {
    dialog.edit->SetValue("enter");
    PressKey(dialog, WXK_RETURN);
  });
  EXPECT_EQ(dialog.DoModal(), wxID_OK);
  EXPECT_EQ(dialog.name, "enter");
}

// Takes OK in its own event table, ahead of the base's OK handling.
class TableDialog : public NameDialog {
 public:
  int handled = 0;

 private:
  // Ends with its own code, 77, instead of wxID_OK and never calls OnOK, so no data is read back
  // into name.
  void OnBnClickedOk(wxCommandEvent&) {
    ++handled;
    EndDialog(77);
  }
  wxDECLARE_EVENT_TABLE();
};

// wxWidgets searches the derived class's table before the base class's, so this entry catches the
// OK click ahead of NameDialog's own handling.
wxBEGIN_EVENT_TABLE(TableDialog, NameDialog) EVT_BUTTON(wxID_OK, TableDialog::OnBnClickedOk)
    wxEND_EVENT_TABLE()

        TEST(Dialog, DerivedEventTableTakesTheOkButtonBeforeTheBase) {
  TableDialog dialog;
  WhileModal([&] { ClickButton(dialog, wxID_OK); });
  EXPECT_EQ(dialog.DoModal(), 77);
  EXPECT_EQ(dialog.handled, 1);
  EXPECT_EQ(dialog.name, "初期値");  // the base's OnOK did not run
}

// Ends itself while initialising, before any modal loop.
class EndsEarlyDialog : public NameDialog {
 protected:
  // Calls the base first so the controls are bound and filled, then ends with code 5 before any
  // loop starts. DoModal must still return 5 and destroy the window once.
  bool OnInitDialog() override {
    NameDialog::OnInitDialog();
    EndDialog(5);
    return true;
  }
};

TEST(Dialog, EndDialogDuringInitialisationEndsTheModalRunAtOnce) {
  EndsEarlyDialog dialog;
  EXPECT_EQ(dialog.DoModal(), 5);
  EXPECT_EQ(dialog.destroyCount, 1);
}

// Two runs on one object: each creates a new window, rebinds edit and destroys the window again,
// which gives two DestroyWindow calls in total.
TEST(Dialog, SameObjectRunsAgainWithFreshControls) {
  NameDialog dialog;
  for (const char* typed : {"一回目", "二回目"}) {
    WhileModal([&] {
      dialog.edit->SetValue(wxString::FromUTF8(typed));
      ClickButton(dialog, wxID_OK);
    });
    EXPECT_EQ(dialog.DoModal(), wxID_OK);
    EXPECT_EQ(dialog.name, typed);
  }
  EXPECT_EQ(dialog.destroyCount, 2);
}

// Unknown ids, whether numeric or string, make Create return false, and DoModal returns -1 without
// leaving a window behind.
TEST(Dialog, UnknownTemplateFailsCreation) {
  NameDialog dialog;
  EXPECT_FALSE(dialog.Create(4242u, nullptr));
  EXPECT_FALSE(dialog.Create("NO_SUCH_TEMPLATE", nullptr));
  NameDialog unknown(4243u, nullptr);
  EXPECT_EQ(unknown.DoModal(), -1);
  EXPECT_FALSE(unknown.HasWindow());
}

// With the visible template, Create shows the dialog and runs initialisation, so the edit is
// filled. DoModal refuses because a window already exists, and a second DestroyWindow returns
// false because no window is left.
TEST(Dialog, ModelessCreationShowsAVisibleTemplateUntilDestroyWindow) {
  NameDialog dialog;
  ASSERT_TRUE(dialog.Create("MODELESS", nullptr));
  EXPECT_TRUE(dialog.IsShown());
  EXPECT_EQ(dialog.edit->GetValue(), wxString::FromUTF8("初期値"));
  EXPECT_EQ(dialog.DoModal(), -1);  // the window exists already

  EXPECT_TRUE(dialog.DestroyWindow());
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_EQ(dialog.FindWindow(1005), nullptr);
  EXPECT_FALSE(dialog.DestroyWindow());
}

// Asks before it takes the name; only Yes ends the dialog.
class ConfirmingDialog : public NameDialog {
 protected:
  // Returning without calling the base when the answer is not Yes leaves the dialog open and name
  // unchanged.
  void OnOK() override {
    if (ShowAppMessageBox("保存しますか?", MessageButtons::YesNo) == MessageAnswer::Yes) NameDialog::OnOK();
  }
};

// The responder's script answers No and then Yes. The first OK click therefore leaves the dialog
// modal, and the second ends it with wxID_OK. The first record shows that the caption comes from
// the app display name and that the icon for Yes/No is the question mark.
TEST(Dialog, QuestionAnsweredNoKeepsTheDialogOpenAndYesEndsIt) {
  wxTheApp->SetAppDisplayName("cindralVelk");
  ScriptedMessageResponder answers({MessageAnswer::No, MessageAnswer::Yes});
  ConfirmingDialog dialog;
  bool openAfterNo = false;
  WhileModal([&] {
    ClickButton(dialog, wxID_OK);
    openAfterNo = dialog.IsModal();
    ClickButton(dialog, wxID_OK);
  });
  EXPECT_EQ(dialog.DoModal(), wxID_OK);
  EXPECT_TRUE(openAfterNo);
  ASSERT_EQ(answers.Shown().size(), 2u);
  EXPECT_EQ(answers.Shown()[0], (MessageBoxRecord{"cindralVelk", "保存しますか?", MessageButtons::YesNo,
                                                  MessageIcon::Question, MessageAnswer::No}));
  EXPECT_EQ(answers.Shown()[1].answer, MessageAnswer::Yes);
}

// A sizable dialog taller than the work area opens shrunk to fit. Its OK button is anchored to the
// corner with Move(100, 100), and the list uses Grow(100, 100) and ends above the button. The same
// template without a sizing border keeps its full size.
TEST(Dialog, ASizableDialogTallerThanTheScreenOpensWithinItWithItsCornerButtonsInView) {
  const wxSize screen = wxDisplay(0u).GetClientArea().GetSize();
  // Twice the screen's height in 12-point units (2 pixels each at 96 dpi, more above).
  const int tall = screen.y;
  const auto make = [&](long style) {
    return DialogTemplate("", 200, tall, "MS UI Gothic", 12, style)
        .Add(ControlTemplate(ControlKind::PushButton, wxID_OK, "OK", 140, tall - 20, 50, 14).Move(100, 100))
        .Add(ControlTemplate(ControlKind::ListView, 1000, "", 10, 10, 180, tall - 40).Grow(100, 100));
  };
  RegisterDialogTemplate(9301u, make(DialogTemplate::kModalFrame | wxRESIZE_BORDER));
  RegisterDialogTemplate(9302u, make(DialogTemplate::kModalFrame));

  Dialog sizable;
  ASSERT_TRUE(sizable.Create(9301u, nullptr));
  EXPECT_LE(sizable.GetSize().y + 39, screen.y) << "room for a title bar and borders";
  EXPECT_EQ(sizable.GetClientSize().x, DialogUnitsToPixels(sizable, wxSize(200, 0)).x);
  const wxRect ok = sizable.FindWindow(wxID_OK)->GetRect();
  const wxRect list = sizable.FindWindow(1000)->GetRect();
  // GetBottom is the last pixel row, hence the minus one. The gap below the button equals 6 dialog
  // units, as in the template, where the button's top is at tall - 20 and its 14-unit height ends
  // it at tall - 6.
  EXPECT_EQ(sizable.GetClientSize().y - ok.GetBottom() - 1, DialogUnitsToPixels(sizable, wxSize(0, 6)).y);
  EXPECT_LT(list.GetBottom(), ok.GetTop());
  // From there on it grows as any dialog: the button follows the corner.
  sizable.SetClientSize(sizable.GetClientSize() + wxSize(0, 30));
  // Layout may follow the resize asynchronously, so the test polls until the button has moved down
  // by the full 30 pixels.
  EXPECT_TRUE(testing::WaitFor([&] { return sizable.FindWindow(wxID_OK)->GetRect().y == ok.y + 30; }))
      << "the button is at " << sizable.FindWindow(wxID_OK)->GetRect().y << ", not " << ok.y + 30;
  sizable.DestroyWindow();

  Dialog fixed;  // without a sizing border the template's size holds
  ASSERT_TRUE(fixed.Create(9302u, nullptr));
  EXPECT_EQ(fixed.GetClientSize(), DialogUnitsToPixels(fixed, wxSize(200, tall)));
  fixed.DestroyWindow();
}

}  // namespace
}  // namespace platform::gui
