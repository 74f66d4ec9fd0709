/*
 * Tests the options dialog against ini.txt and bini.txt in a fresh temporary folder. Message boxes
 * are answered from a script instead of being shown. Run queues each test's actions inside the
 * dialog's modal loop and then blocks in DoModal, so every check on the dialog happens while it is
 * open. The files are inspected after it closes. The files hold "key@:@value" lines ending in
 * CRLF. The edits show numbers with thousands separators. The site switches are read back through
 * LoadBoostINI.
 */
#include "browser/gui/Dlg_0_option.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <array>
#include <functional>

#include "browser/gui/OptionPages.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/WindowScreenshot.h"
#include "platform/gui/testing/XTestInput.h"
#include "platform/testing/TemporaryFolder.h"

namespace browser {
namespace {

using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::ScriptedMessageResponder;
namespace gui = platform::gui::testing;
using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

// The save question that OK raises. It is expected with Yes and No buttons, and its answer decides
// whether anything is written.
const std::string kQuestion = "データを保存してよろしいでしょうか？";
const std::string kBadValue = "INIファイルに値を保存できません。　値が不正です。";
// The eight keys in the order they are saved, with numbers written without separators. Reading the
// settings in an empty folder creates exactly this file.
const std::string kDefaults =
    "shoulder@:@80\r\nholderDia@:@200\r\nholderLen@:@25\r\nzFeed@:@100\r\nrFeed@:@10000\r\n"
    "maxData@:@1000\r\nisOldFmtTl@:@0\r\ntoolNameAfter@:@\r\n";

class Dlg_0_optionTest : public ::testing::Test {
 protected:
  // The folder path that the dialog is constructed with, taken as the temporary folder's file of
  // an empty name.
  std::string Folder() const { return dir.File(""); }
  std::string Ini() const { return ReadBytes(dir.File("ini.txt")); }
  std::string Bini() const { return ReadBytes(dir.File("bini.txt")); }
  std::array<int, 3> Switches() const {
    // The switches start at -1, a value no test expects. A 0 or 1 in the result therefore comes
    // from bini.txt.
    BoostINI switches{-1, -1, -1};
    LoadBoostINI(switches, dir.File("bini.txt"));
    return {switches.openURL_amazon, switches.openURL_misumi, switches.openURL_monotaro};
  }

  // Opens the dialog in a corner of the screen and runs `action` in its modal loop.
  int Run(Dlg_0_option& dialog, const std::function<void()>& action) {
    // WhileModal queues the block so it runs once DoModal below has started its loop. Calling it
    // after DoModal would never happen, because DoModal blocks until the dialog ends. The move
    // puts the dialog 10 pixels inside the bottom right of a 1600x1200 screen. For example, a
    // 400x300 dialog lands at (1190, 890). ProcessEvents lets the move take effect before the
    // action looks at the dialog.
    gui::WhileModal([&] {
      dialog.Move(1600 - dialog.GetSize().x - 10, 1200 - dialog.GetSize().y - 10);
      gui::ProcessEvents();
      action();
    });
    return dialog.DoModal();
  }

  static wxTextCtrl& FormEdit(Dlg_0_option& dialog, int id) { return dialog.FormPage()->Edit(id); }
  static wxTextCtrl& DataEdit(Dlg_0_option& dialog, int id) { return dialog.DataPage()->Edit(id); }
  static std::string Text(const wxTextCtrl& edit) { return edit.GetValue().utf8_string(); }
  // kTab must be the notebook, or the dynamic_cast yields null. Events are processed so that the
  // page switch has shown and hidden the pages before the caller checks them.
  static void SelectTab(Dlg_0_option& dialog, int tab) {
    dynamic_cast<wxNotebook*>(dialog.FindWindow(Dlg_0_option::kTab))->SetSelection(tab);
    gui::ProcessEvents();
  }

  TemporaryFolder dir;
  // Records every message box the dialog raises and answers it from the script given beforehand.
  // UnexpectedCount counts any box beyond the script.
  ScriptedMessageResponder answers;
};

TEST_F(Dlg_0_optionTest, AFreshInstallationShowsTheDefaultsAndEveryPageIsSavedAsAPicture) {
  Dlg_0_option dialog(nullptr, Folder());
  std::vector<std::string> form;
  std::string maxData, toolNameAfter;
  std::array<bool, 3> sites{};
  std::array<bool, 3> shown{};
  const int result = Run(dialog, [&] {
    // The loop relies on the five form ids running contiguously from kShoulder to kRFeed.
    // Likewise, kAmazon plus 0, 1 and 2 name the three site checkboxes.
    for (int id = Dlg_0_op_form::kShoulder; id <= Dlg_0_op_form::kRFeed; ++id)
      form.push_back(Text(FormEdit(dialog, id)));
    maxData = Text(DataEdit(dialog, Dlg_0_op_data::kMaxData));
    toolNameAfter = Text(DataEdit(dialog, Dlg_0_op_data::kToolNameAfter));
    for (int i = 0; i < 3; ++i) sites[i] = dialog.UrlPage()->CheckBox(Dlg_0_op_url::kAmazon + i).GetValue();
    EXPECT_FALSE(dialog.FormPage()->CheckBox(Dlg_0_op_form::kOldFormat).IsShown());

    const char* const names[] = {"form", "data", "url"};
    for (int tab = 0; tab < 3; ++tab) {
      SelectTab(dialog, tab);
      // Exactly one page is shown at a time, the one whose index matches the selected tab.
      shown = {dialog.FormPage()->IsShown(), dialog.DataPage()->IsShown(), dialog.UrlPage()->IsShown()};
      EXPECT_EQ(shown, (std::array<bool, 3>{tab == 0, tab == 1, tab == 2})) << tab;
      const std::string name = std::string("options-") + names[tab] + ".png";
      EXPECT_TRUE(gui::SaveScreenshot(dialog, name)) << name;
    }
    gui::ClickButton(dialog, wxID_CANCEL);
  });
  EXPECT_EQ(result, wxID_CANCEL);
  // The fifth value is shown as "10,000" and maxData as "1,000", although the file stores 10000
  // and 1000. Only the edits carry separators.
  EXPECT_EQ(form, (std::vector<std::string>{"80", "200", "25", "100", "10,000"}));
  EXPECT_EQ(maxData, "1,000");
  EXPECT_EQ(toolNameAfter, "");
  // With no bini.txt yet, all three sites start checked.
  EXPECT_EQ(sites, (std::array<bool, 3>{true, true, true}));
  // Reading the settings created ini.txt; Cancel wrote nothing more.
  EXPECT_EQ(Ini(), kDefaults);
  EXPECT_FALSE(std::filesystem::exists(dir.File("bini.txt")));
  EXPECT_TRUE(answers.Shown().empty());
}

TEST_F(Dlg_0_optionTest, OkWithoutChangeRewritesTheKeysWithoutSeparatorsAndSwitchesAllSites) {
  // One Yes answers the save question. No further box is expected, so an error message would count
  // as unexpected.
  answers.Script({MessageAnswer::Yes});
  Dlg_0_option dialog(nullptr, Folder());
  EXPECT_EQ(Run(dialog, [&] { gui::ClickButton(dialog, wxID_OK); }), wxID_OK);
  EXPECT_EQ(Ini(), kDefaults);
  // Saving also creates bini.txt with every site switched on, since none was unchecked.
  EXPECT_EQ(Switches(), (std::array<int, 3>{1, 1, 1}));
  ASSERT_EQ(answers.Shown().size(), 1u);
  EXPECT_EQ(answers.Shown()[0].text, kQuestion);
  EXPECT_EQ(answers.Shown()[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(answers.UnexpectedCount(), 0u);
}

TEST_F(Dlg_0_optionTest, NoKeepsTheDialogOpenAndCancelAfterChangesWritesNothing) {
  WriteBytes(dir.File("ini.txt"), kDefaults);
  answers.Script({MessageAnswer::No});
  Dlg_0_option dialog(nullptr, Folder());
  bool stillOpen = false;
  const int result = Run(dialog, [&] {
    FormEdit(dialog, Dlg_0_op_form::kShoulder).SetValue("55");
    dialog.UrlPage()->CheckBox(Dlg_0_op_url::kMisumi).SetValue(false);
    gui::ClickButton(dialog, wxID_OK);
    gui::ProcessEvents();
    // IsModal is read after the No answer has been processed. A true value means that declining
    // the question returns to the dialog instead of closing it.
    stillOpen = dialog.IsModal();
    gui::ClickButton(dialog, wxID_CANCEL);
  });
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_TRUE(stillOpen);
  // The edited shoulder value and the unchecked site are both discarded. ini.txt is byte for byte
  // what was written before, and bini.txt never appears.
  EXPECT_EQ(Ini(), kDefaults);
  EXPECT_FALSE(std::filesystem::exists(dir.File("bini.txt")));
  EXPECT_EQ(answers.Shown().size(), 1u);
}

TEST_F(Dlg_0_optionTest, ABadNumberStopsTheSavingAfterTheKeysBeforeIt) {
  WriteBytes(dir.File("ini.txt"), kDefaults);
  // Three boxes are scripted: Yes to the question, then Ok to each of the two messages that the
  // bad maxData value raises.
  answers.Script({MessageAnswer::Yes, MessageAnswer::Ok, MessageAnswer::Ok});
  Dlg_0_option dialog(nullptr, Folder());
  bool stillOpen = false;
  std::string shownAfter;
  const int result = Run(dialog, [&] {
    FormEdit(dialog, Dlg_0_op_form::kShoulder).SetValue("81");
    FormEdit(dialog, Dlg_0_op_form::kRFeed).SetValue("12,345");
    DataEdit(dialog, Dlg_0_op_data::kMaxData).SetValue("12a");
    DataEdit(dialog, Dlg_0_op_data::kToolNameAfter).SetValue("-D@dDia@");
    gui::ClickButton(dialog, wxID_OK);
    gui::ProcessEvents();
    stillOpen = dialog.IsModal();
    shownAfter = Text(DataEdit(dialog, Dlg_0_op_data::kMaxData));
    gui::ClickButton(dialog, wxID_CANCEL);
  });
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(shownAfter, "12a");
  // Keys are written in order until the bad one. shoulder 81 and rFeed 12345 are already stored,
  // the latter stripped of its separator. maxData keeps 1000, and toolNameAfter stays empty,
  // because saving stopped before it.
  EXPECT_EQ(Ini(),
            "shoulder@:@81\r\nholderDia@:@200\r\nholderLen@:@25\r\nzFeed@:@100\r\nrFeed@:@12345\r\n"
            "maxData@:@1000\r\nisOldFmtTl@:@0\r\ntoolNameAfter@:@\r\n");
  // Saving stops before the switches too, so bini.txt is still absent.
  EXPECT_FALSE(std::filesystem::exists(dir.File("bini.txt")));
  ASSERT_EQ(answers.Shown().size(), 3u);
  EXPECT_EQ(answers.Shown()[1].text, kBadValue);
  EXPECT_EQ(answers.Shown()[1].buttons, MessageButtons::Ok);
  // The third box carries only the text "a".
  EXPECT_EQ(answers.Shown()[2].text, "a");
  EXPECT_EQ(answers.UnexpectedCount(), 0u);
}

TEST_F(Dlg_0_optionTest, TypedValuesAreSavedAsTheyStandAndAStoredOldFormatOfFiveAsOne) {
  // The stored rFeed of 30000 lies above the arrows' upper limit of 20,000 shown in a later test.
  // The stored isOldFmtTl is 5.
  WriteBytes(dir.File("ini.txt"),
             "shoulder@:@80\r\nholderDia@:@200\r\nholderLen@:@25\r\nzFeed@:@100\r\nrFeed@:@30000\r\n"
             "maxData@:@1000\r\nisOldFmtTl@:@5\r\ntoolNameAfter@:@x\r\n");
  answers.Script({MessageAnswer::Yes});
  Dlg_0_option dialog(nullptr, Folder());
  std::string rFeedShown;
  const int result = Run(dialog, [&] {
    rFeedShown = Text(FormEdit(dialog, Dlg_0_op_form::kRFeed));
    FormEdit(dialog, Dlg_0_op_form::kHolderLen).SetValue("");
    DataEdit(dialog, Dlg_0_op_data::kMaxData).SetValue("99999");
    DataEdit(dialog, Dlg_0_op_data::kToolNameAfter).SetValue("-D@dDia@L@dLength@");
    dialog.UrlPage()->CheckBox(Dlg_0_op_url::kMisumi).SetValue(false);
    gui::ClickButton(dialog, wxID_OK);
  });
  EXPECT_EQ(result, wxID_OK);
  // A stored value beyond the arrows' range is shown and kept as stored.
  EXPECT_EQ(rFeedShown, "30,000");
  // The emptied holderLen is saved as an empty value rather than rejected. isOldFmtTl is written
  // back as 1, and the typed maxData and toolNameAfter are written as they were typed.
  EXPECT_EQ(Ini(),
            "shoulder@:@80\r\nholderDia@:@200\r\nholderLen@:@\r\nzFeed@:@100\r\nrFeed@:@30000\r\n"
            "maxData@:@99999\r\nisOldFmtTl@:@1\r\ntoolNameAfter@:@-D@dDia@L@dLength@\r\n");
  // Only the unchecked middle site is switched off.
  EXPECT_EQ(Switches(), (std::array<int, 3>{1, 0, 1}));
}

TEST_F(Dlg_0_optionTest, TheHelpButtonShowsTheTemplateVariables) {
  answers.Script({MessageAnswer::Ok});
  Dlg_0_option dialog(nullptr, Folder());
  Run(dialog, [&] {
    // The help button is a child of the data page, so the data tab is selected and the click is
    // sent to that page rather than to the dialog.
    SelectTab(dialog, 1);
    gui::ClickButton(*dialog.DataPage(), Dlg_0_op_data::kHelp);
    gui::ClickButton(dialog, wxID_CANCEL);
  });
  ASSERT_EQ(answers.Shown().size(), 1u);
  // The help is shown through the message responder with one Ok answer, so its whole text can be
  // compared exactly.
  EXPECT_EQ(
      answers.Shown()[0].text,
      "■工具名称に、工具情報等を追記できます。\n\n変数一覧:\n全長:@dLength@\n首下長:@dSholderLength@\n"
      "刃長:@dFluteLength@\n工具径:@dDia@\nコーナーR:@dCrad@\n刃数:@nFlute@\nテーパー角:@dTaperAngle@\n"
      "ねじれ角:@dTwistAngle@\nランピング角:@dRampingAngle@\nヘリカル半径:@dHelicalRad@\n首径:@dNeckDia@\n"
      "首接続長:@dNeckLength@\n首テーパー角:@dNeckTaperAngle@\n首部R:@dNeckRad@\n首角度:@dNeckAngle@\n"
      "シャンクテーパー角:@dShankTaperAngle@\nシャンク径:@dShankDia@\n\n\n例\n"
      "工具名に追記するテキスト:-D@dDia@L@dLength@\n工具径が10mm 工具長が150mmの工具の検索結果\n\n"
      "工具名称-D10L150\n");
}

TEST_F(Dlg_0_optionTest, TheArrowsStepFromTheEditAndWriteWithSeparators) {
  Dlg_0_option dialog(nullptr, Folder());
  gui::XTestInput input;
  ASSERT_TRUE(input.Available());
  std::string afterUp, afterTypedUp, atLimit;
  Run(dialog, [&] {
    // Spin(4) is taken as the fifth field's arrows, which step rFeed. A point a quarter of the way
    // down hits the up arrow.
    const wxRect arrows = dialog.FormPage()->Spin(4).GetScreenRect();
    const wxPoint up(arrows.x + arrows.width / 2, arrows.y + arrows.height / 4);
    input.ClickAt(up);
    // One step up from the default 10000 gives 10,001, with the separator written back into the
    // edit.
    afterUp = Text(FormEdit(dialog, Dlg_0_op_form::kRFeed));
    FormEdit(dialog, Dlg_0_op_form::kRFeed).SetValue("19999");
    // Moving one pixel away keeps this click from pairing with the previous one as a double click.
    // The step starts from the typed 19999, so it reaches 20,000.
    input.ClickAt(up + wxPoint(0, 1));  // no double click
    afterTypedUp = Text(FormEdit(dialog, Dlg_0_op_form::kRFeed));
    // Another step at 20,000 leaves the value there, which shows 20000 is the upper limit.
    input.ClickAt(up);
    atLimit = Text(FormEdit(dialog, Dlg_0_op_form::kRFeed));
    // The pointer is moved away from the arrows before the dialog closes.
    input.MoveTo({0, 0});
    gui::ClickButton(dialog, wxID_CANCEL);
  });
  EXPECT_EQ(afterUp, "10,001");
  EXPECT_EQ(afterTypedUp, "20,000");
  EXPECT_EQ(atLimit, "20,000");
}

TEST_F(Dlg_0_optionTest, EnterAndEscInsideAPageDoNotEndTheDialog) {
  Dlg_0_option dialog(nullptr, Folder());
  std::vector<bool> open;
  const int result = Run(dialog, [&] {
    for (wxTextCtrl* edit :
         {&FormEdit(dialog, Dlg_0_op_form::kShoulder), &DataEdit(dialog, Dlg_0_op_data::kToolNameAfter)}) {
      for (int key : {WXK_RETURN, WXK_ESCAPE}) {
        // A char hook event is handed straight to each edit's handler for Enter and then Esc. That
        // makes four events, each followed by a check that the dialog is still modal.
        wxKeyEvent press(wxEVT_CHAR_HOOK);
        press.m_keyCode = key;
        press.SetEventObject(edit);
        edit->GetEventHandler()->ProcessEvent(press);
        gui::ProcessEvents();
        open.push_back(dialog.IsModal());
      }
    }
    gui::ClickButton(dialog, wxID_CANCEL);
  });
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_EQ(open, std::vector<bool>(4, true));
  // No key raised the save question either.
  EXPECT_TRUE(answers.Shown().empty());
}

}  // namespace
}  // namespace browser
