/*
 * Tests the list-header dialog by driving it inside its own modal loop. Each test writes the
 * column file or leaves it absent, opens the dialog on that path, and inside WhileModal reads and
 * changes the check list through simulated list events and button clicks before ending with OK or
 * Cancel. Once DoModal returns, the test checks the result code, the file's exact bytes and the
 * message boxes that the fixture's responder recorded.
 */
#include "browser/gui/Dlg_ListHeader.h"

#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/textctrl.h>

#include "platform/gui/MessageBox.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/testing/TemporaryFolder.h"

namespace browser {
namespace {

using platform::gui::MessageAnswer;
using platform::gui::ScriptedMessageResponder;
namespace gui = platform::gui::testing;
using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

// 首径,80 / 工具名,200
const std::string kTwoColumns = "\x8E\xF1\x8C\x61,80\r\n\x8D\x48\x8B\xEF\x96\xBC,200\r\n";
const std::string kOkText = "Cindral再起動後、リストのヘッダーが変更されます。";

// Each test gets a fresh temporary folder; `answers` records every message box shown while the
// test runs.
class Dlg_ListHeaderTest : public ::testing::Test {
 protected:
  wxCheckListBox& List(wxWindow& dialog) {
    // Looked up by id on each call, so the helpers work on whatever dialog is passed and hold no
    // pointer between calls.
    return *dynamic_cast<wxCheckListBox*>(dialog.FindWindow(Dlg_ListHeader::kColumnList));
  }
  // Selects an item as a click on it would.
  void Select(wxWindow& dialog, int index) {
    wxCheckListBox& list = List(dialog);
    list.SetSelection(index);
    wxCommandEvent selected(wxEVT_LISTBOX, Dlg_ListHeader::kColumnList);
    selected.SetEventObject(&list);
    selected.SetInt(index);
    list.GetEventHandler()->ProcessEvent(selected);
  }
  // Toggles an item's check box as a click on it would.
  void Toggle(wxWindow& dialog, int index) {
    wxCheckListBox& list = List(dialog);
    // The check state is flipped before the event is sent, so the dialog's handler reads the new
    // state, as it would after a real click.
    list.Check(index, !list.IsChecked(index));
    wxCommandEvent toggled(wxEVT_CHECKLISTBOX, Dlg_ListHeader::kColumnList);
    toggled.SetEventObject(&list);
    toggled.SetInt(index);
    list.GetEventHandler()->ProcessEvent(toggled);
  }
  std::vector<std::string> Names(wxWindow& dialog) {
    std::vector<std::string> names;
    // Converted to UTF-8 so the names compare directly with the UTF-8 literals in the tests.
    for (unsigned i = 0; i < List(dialog).GetCount(); ++i)
      names.push_back(List(dialog).GetString(i).utf8_string());
    return names;
  }

  TemporaryFolder dir;
  // `dir` is declared first, so it is constructed before this initializer asks it for a file name.
  std::string path = dir.File("cindralHeader.txt");
  ScriptedMessageResponder answers;
};

TEST_F(Dlg_ListHeaderTest, OpensWithTheConfiguredColumnsCheckedThenTheOthers) {
  WriteBytes(path, kTwoColumns);
  Dlg_ListHeader dialog(nullptr, path);
  std::vector<std::string> names;
  std::vector<bool> checks;
  gui::WhileModal([&] {
    names = Names(dialog);
    // There are 24 columns in all: the file's two come first, checked, and the remaining 22 follow
    // unchecked.
    for (unsigned i = 0; i < 24; ++i) checks.push_back(List(dialog).IsChecked(i));
    Select(dialog, 1);
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog.FindWindow(Dlg_ListHeader::kWidth))->GetValue(), "200");
    gui::ClickButton(dialog, wxID_CANCEL);
  });
  // The lambda runs only once DoModal has entered its loop; its Cancel click is what ends the
  // loop.
  EXPECT_EQ(dialog.DoModal(), wxID_CANCEL);
  ASSERT_EQ(names.size(), 24u);
  EXPECT_EQ(names[0], "首径");
  EXPECT_EQ(names[1], "工具名");
  EXPECT_EQ(names[2], "メーカー");
  EXPECT_EQ(names[23], "シャンクテーパー径");
  EXPECT_TRUE(checks[0] && checks[1]);
  EXPECT_FALSE(checks[2] || checks[23]);
  EXPECT_EQ(ReadBytes(path), kTwoColumns);
  EXPECT_TRUE(answers.Shown().empty());
}

TEST_F(Dlg_ListHeaderTest, UpAndDownMoveTheWholeItemAndOkWritesTheShownOnes) {
  WriteBytes(path, kTwoColumns);
  answers.Script({MessageAnswer::Ok});
  Dlg_ListHeader dialog(nullptr, path);
  gui::WhileModal([&] {
    Select(dialog, 0);
    // Up on index 0 and Down on index 23 must leave the order unchanged.
    gui::ClickButton(dialog, Dlg_ListHeader::kUp);  // first item: nothing happens
    EXPECT_EQ(Names(dialog)[0], "首径");
    Select(dialog, 23);
    gui::ClickButton(dialog, Dlg_ListHeader::kDown);  // last item: nothing happens
    EXPECT_EQ(Names(dialog)[23], "シャンクテーパー径");

    Select(dialog, 2);  // メーカー, not shown
    Toggle(dialog, 2);
    // The width belongs to the selected item; after Up it is still selected and checked at index
    // 1, so name, check and width moved together.
    dynamic_cast<wxTextCtrl*>(dialog.FindWindow(Dlg_ListHeader::kWidth))->SetValue("90");
    gui::ClickButton(dialog, Dlg_ListHeader::kUp);
    EXPECT_EQ(List(dialog).GetSelection(), 1);
    EXPECT_TRUE(List(dialog).IsChecked(1));
    // The order is now 首径, メーカー, 工具名; unchecking 首径 leaves メーカー then 工具名 to be written, in list
    // order.
    Toggle(dialog, 0);  // 首径 off without selecting it
    gui::ClickButton(dialog, wxID_OK);
  });
  EXPECT_EQ(dialog.DoModal(), wxID_OK);
  // メーカー,90 / 工具名,200
  EXPECT_EQ(ReadBytes(path), "\x83\x81\x81\x5B\x83\x4A\x81\x5B,90\r\n\x8D\x48\x8B\xEF\x96\xBC,200\r\n");
  ASSERT_EQ(answers.Shown().size(), 1u);
  EXPECT_EQ(answers.Shown()[0].text, kOkText);
  EXPECT_EQ(answers.UnexpectedCount(), 0u);
}

TEST_F(Dlg_ListHeaderTest, ResetThenCancelLeavesTheFileUnchanged) {
  WriteBytes(path, kTwoColumns);
  Dlg_ListHeader dialog(nullptr, path);
  std::vector<std::string> names;
  gui::WhileModal([&] {
    gui::ClickButton(dialog, Dlg_ListHeader::kReset);
    names = Names(dialog);
    // After Reset, the first 11 default columns (indexes 0 to 10) are checked and the rest are
    // not.
    EXPECT_TRUE(List(dialog).IsChecked(10));
    EXPECT_FALSE(List(dialog).IsChecked(11));
    gui::ClickButton(dialog, wxID_CANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), wxID_CANCEL);
  ASSERT_EQ(names.size(), 24u);
  EXPECT_EQ(names[0], "工具名");
  EXPECT_EQ(names[3], "工具径");
  EXPECT_EQ(names[10], "回転");
  EXPECT_EQ(names[11], "全長");
  EXPECT_EQ(ReadBytes(path), kTwoColumns);
}

TEST_F(Dlg_ListHeaderTest, OkWithNothingShownWritesAnEmptyFile) {
  answers.Script({MessageAnswer::Ok});
  Dlg_ListHeader dialog(nullptr, path);  // no file: the default columns
  gui::WhileModal([&] {
    // Unchecks all 11 default columns, so OK writes no lines, yet the confirmation box is still
    // shown once.
    for (int i = 0; i < 11; ++i) Toggle(dialog, i);
    gui::ClickButton(dialog, wxID_OK);
  });
  EXPECT_EQ(dialog.DoModal(), wxID_OK);
  EXPECT_EQ(ReadBytes(path), "");
  EXPECT_EQ(answers.Shown().size(), 1u);
}

TEST_F(Dlg_ListHeaderTest, EnterAndEscDoNotEndTheDialog) {
  Dlg_ListHeader dialog(nullptr, path);
  bool stillOpen = false;
  gui::WhileModal([&] {
    List(dialog).SetFocus();
    gui::PressKey(dialog, WXK_ESCAPE);
    gui::PressKey(dialog, WXK_RETURN);
    // Not even as a focused button's click: the dialog keeps Enter to itself
    // instead of passing it on to the button.
    for (int button : {wxID_OK, wxID_CANCEL}) {
      dialog.FindWindow(button)->SetFocus();
      gui::ProcessEvents();
      // Enter is sent straight to the dialog as a char-hook event; a true result means the dialog
      // consumed it.
      wxKeyEvent enter(wxEVT_CHAR_HOOK);
      enter.m_keyCode = WXK_RETURN;
      enter.SetEventObject(&dialog);
      EXPECT_TRUE(dialog.GetEventHandler()->ProcessEvent(enter)) << button;
    }
    gui::ProcessEvents();
    stillOpen = dialog.IsModal();
    gui::ClickButton(dialog, wxID_CANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), wxID_CANCEL);
  EXPECT_TRUE(stillOpen);
  // With no OK, the dialog never creates the file.
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(answers.Shown().empty());
}

}  // namespace
}  // namespace browser
