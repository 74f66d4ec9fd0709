/*
 * Tests of the main dialog without the XTest input of the other suites, driven mostly by wx window
 * input, with some checks made from what the screen shows. Each test calls the fixture's RunDialog
 * with optional arguments: a tool file path and a string that shows up in the title. Its action
 * runs inside the dialog's modal loop. It appends fetched tools, clicks, types keys and then
 * compares the list control, the dialog's ToolItems vector and the screen. Message boxes are
 * answered in order by a ScriptedMessageResponder, which also records their text for checks made
 * after the dialog has ended.
 */
#include "browser/gui/CcindralVelkDlg.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

#include <string>
#include <utility>
#include <vector>

#include "browser/gui/BrowserResources.h"
#include "browser/gui/ToolListCtrl.h"
#include "browser/model/TextFile.h"
#include "browser/model/ToolFile.h"
#include "browser/tests/gui/MainDialogFixture.h"
#include "norq/preview/VxToolPreviewCtrl.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ResourceImages.h"
#include "platform/gui/testing/WindowInput.h"
#include "platform/gui/testing/WindowScreenshot.h"

#include <X11/keysym.h>

namespace browser::testing {
namespace {

using platform::gui::MessageAnswer;
using platform::gui::ScriptedMessageResponder;
namespace gui_testing = platform::gui::testing;
using gui_testing::Click;
using gui_testing::ClickAt;
using gui_testing::IsOnScreen;
using gui_testing::SaveScreenshot;
using gui_testing::TypeKey;

// Converts to UTF-8 so that labels compare as std::string against the Japanese literals in these
// tests.
std::string Text(const wxString& text) { return text.utf8_string(); }

// Reads the dialog's own row vector rather than the list control, so tests can check the model
// apart from what the control shows.
std::vector<std::string> RowIds(const CcindralVelkDlg& dialog) {
  std::vector<std::string> ids;
  for (const ToolListItem& row : dialog.ToolItems()) ids.push_back(row.tool.ID);
  return ids;
}

// Clicks the check box of list row `row` and waits until the list has taken the click.
void ClickCheckBox(ToolListCtrl& list, long row) {
  // The click goes to a position on the screen, so the list must be shown first or the click lands
  // nowhere.
  ASSERT_TRUE(gui_testing::WaitFor([&] { return IsOnScreen(list); }));
  wxRect rect;
  ASSERT_TRUE(list.GetItemRect(row, rect));
  const bool before = list.IsItemChecked(row);
  // Ten pixels into the row, at half its height, falls on the row's check box.
  ClickAt(list, rect.x + 10, rect.y + rect.height / 2);
  // Waits for the state to flip rather than for a fixed value, so the helper serves for checking
  // and unchecking alike.
  EXPECT_TRUE(gui_testing::WaitFor([&] { return list.IsItemChecked(row) != before; })) << "row " << row;
}

// Diameters 6, 8 and 10, so row 1 (B-2) shows "8" in the diameter column.
void AppendThreeTools(CcindralVelkDlg& dialog) {
  dialog.AppendToolsToList({FetchedTool("A-1", "スクエアエンドミル", 6),
                            FetchedTool("B-2", "ボールエンドミル", 8),
                            FetchedTool("C-3", "ラジアスエンドミル", 10)});
}

TEST_F(MainDialogTest, OpensWithItsTitleColumnsTooltipsAndButtons) {
  RunDialog({WorkFile("tools.txt3"), "1.0.0.1"}, [](CcindralVelkDlg& dialog) {
    EXPECT_EQ(Text(dialog.GetTitle()), "Cindral  Velk v1.0.0.1");

    ToolListCtrl* list = dialog.ToolList();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->HasCheckBoxes());
    EXPECT_TRUE(list->HasFlag(wxLC_HRULES) && list->HasFlag(wxLC_VRULES));
    EXPECT_FALSE(list->HasFlag(wxLC_SINGLE_SEL));
    std::vector<std::pair<std::string, int>> columns;
    for (int c = 0; c < list->GetColumnCount(); ++c) {
      wxListItem column;
      column.SetMask(wxLIST_MASK_TEXT);
      list->GetColumn(c, column);
      columns.emplace_back(Text(column.GetText()), list->GetColumnWidth(c));
    }
    // Twelve columns; column 0 is the check box column with no heading, and columns 1, 4 and 9 are
    // read by index below.
    const std::vector<std::pair<std::string, int>> expected = {
        {"", 30},     {"工具名", 250}, {"メーカー", 110}, {"状態", 100},   {"工具径", 70}, {"工具R", 70},
        {"刃長", 50}, {"刃数", 50},    {"タイプ", 100},   {"被削材", 140}, {"送り", 60},   {"回転", 70}};
    EXPECT_EQ(columns, expected);

    const std::pair<int, const char*> tips[] = {
        {IDC_SEARCH, "データベースから、工具データを検索します。"},
        {IDC_OPTION, "コンフィグ設定を変更します。"},
        {IDC_RESET, "工具データを初期化します。"},
        {IDC_DELETE, "チェックのついた工具データを削除します。"},
        {wxID_OK, "チェックのついた工具データを出力します。"},
        {wxID_CANCEL, "終了します。"},
        {IDC_TOOLLIST, "ダブルクリックで、被削材に最適な切削条件に変更できます。"},
    };
    // The id is streamed so that a failure names the control whose tooltip differs.
    for (const auto& [id, text] : tips) {
      wxWindow* control = dialog.FindWindow(id);
      ASSERT_TRUE(control) << id;
      EXPECT_EQ(Text(control->GetToolTipText()), text) << id;
    }

    auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
    ASSERT_TRUE(ok);
    EXPECT_EQ(Text(ok->GetLabel()), "取り込む");
    EXPECT_EQ(dialog.GetDefaultItem(), ok);
    EXPECT_EQ(Text(dialog.FindWindow(wxID_CANCEL)->GetLabel()), "キャンセル");
    EXPECT_EQ(Text(dialog.FindWindow(IDC_WEBSEARCH)->GetLabel()), "Web検索");
    EXPECT_TRUE(dialog.FindWindow(IDC_SEARCH)->IsShown());
    EXPECT_TRUE(dialog.FindWindow(IDC_OPTION)->IsShown());
    // At start only Search and Option of the four icon buttons are shown.
    EXPECT_FALSE(dialog.FindWindow(IDC_RESET)->IsShown());
    EXPECT_FALSE(dialog.FindWindow(IDC_DELETE)->IsShown());
    EXPECT_EQ(dialog.Preview(), dialog.FindWindow(IDC_PREVIEW));

    AppendThreeTools(dialog);
    EXPECT_EQ(list->GetItemCount(), 3);
    // Row 1, column 1 is the name; column 4 shows diameter 8 as "8"; column 9 shows "設定なし" because
    // no cutting condition has been taken yet.
    EXPECT_EQ(Text(list->GetItemText(1, 1)), "ボールエンドミル");
    EXPECT_EQ(Text(list->GetItemText(1, 4)), "8");
    EXPECT_EQ(Text(list->GetItemText(1, 9)), "設定なし");
    EXPECT_TRUE(SaveScreenshot(dialog, "browser-main-dialog.png"));
  });
}

// The colour the screen shows at `point` of `window`'s client area.
wxColour ScreenColourAt(wxWindow& window, const wxPoint& point) {
  const wxImage image = gui_testing::ScreenImage(window);
  // The screen image begins at the window's screen position, so the client point is shifted by the
  // offset of the client area within the window.
  const wxPoint at = window.ClientToScreen(point) - window.GetScreenPosition();
  return wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y));
}

TEST_F(MainDialogTest, PaintsTheBandAtTheTopAndCarriesTheProgramAndButtonIcons) {
  const wxImage band = platform::gui::LoadResourceImage(IDB_BAND);
  // The three sample points below lie inside this 4000×24 bitmap, so they index it directly.
  ASSERT_EQ(band.GetSize(), wxSize(4000, 24));
  RunDialog({}, [&](CcindralVelkDlg& dialog) {
    ASSERT_TRUE(gui_testing::WaitFor([&] { return IsOnScreen(dialog); }));
    for (const wxPoint point : {wxPoint(3, 3), wxPoint(3, 22), wxPoint(400, 10)}) {
      const wxColour shown = ScreenColourAt(dialog, point);
      const wxColour drawn(band.GetRed(point.x, point.y), band.GetGreen(point.x, point.y),
                           band.GetBlue(point.x, point.y));
      // Each channel may differ by up to 8 from the bitmap, which allows for colour depth on the
      // screen.
      EXPECT_NEAR(shown.Red(), drawn.Red(), 8) << point.x << ", " << point.y;
      EXPECT_NEAR(shown.Green(), drawn.Green(), 8) << point.x << ", " << point.y;
      EXPECT_NEAR(shown.Blue(), drawn.Blue(), 8) << point.x << ", " << point.y;
    }
    EXPECT_GE(dialog.GetIcons().GetIconCount(), 2u);
    for (const int id : {IDC_SEARCH, IDC_OPTION, IDC_RESET, IDC_DELETE}) {
      auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
      ASSERT_TRUE(button) << id;
      EXPECT_EQ(button->GetBitmap().GetSize(), wxSize(32, 32)) << id;
    }
  });
}

TEST_F(MainDialogTest, ResizingKeepsOkAndCancelInTheCornerAndWidensListAndPreview70To30) {
  RunDialog({}, [](CcindralVelkDlg& dialog) {
    const auto rect = [&](int id) { return dialog.FindWindow(id)->GetRect(); };
    const wxRect ok = rect(wxID_OK), cancel = rect(wxID_CANCEL), list = rect(IDC_TOOLLIST),
                 preview = rect(IDC_PREVIEW), web = rect(IDC_WEBSEARCH), search = rect(IDC_SEARCH);
    const wxSize client = dialog.GetClientSize();
    // Growing by 200×100 exercises the expected split: 140 of the extra width (70 %) goes to the
    // list and 60 (30 %) to the preview, while OK and Cancel move the full 200 right and 100 down.
    dialog.SetClientSize(client + wxSize(200, 100));
    ASSERT_TRUE(gui_testing::WaitFor([&] { return dialog.GetClientSize() == client + wxSize(200, 100); }));
    // Lets the size event's layout run before the rectangles are read again.
    gui_testing::ProcessEvents();
    EXPECT_EQ(rect(wxID_OK), wxRect(ok.GetPosition() + wxPoint(200, 100), ok.GetSize()));
    EXPECT_EQ(rect(wxID_CANCEL), wxRect(cancel.GetPosition() + wxPoint(200, 100), cancel.GetSize()));
    EXPECT_EQ(rect(IDC_TOOLLIST), wxRect(list.GetPosition(), list.GetSize() + wxSize(140, 100)));
    EXPECT_EQ(rect(IDC_PREVIEW),
              wxRect(preview.GetPosition() + wxPoint(140, 0), preview.GetSize() + wxSize(60, 100)));
    EXPECT_EQ(rect(IDC_WEBSEARCH),
              wxRect(web.GetPosition() + wxPoint(140, 0), web.GetSize() + wxSize(60, 0)));
    EXPECT_EQ(rect(IDC_SEARCH), search);
  });
}

TEST_F(MainDialogTest, TheSystemMenuEndsWithTheAboutItemWhichShowsTheProductVersion) {
  RunDialog({}, [](CcindralVelkDlg& dialog) {
    wxMenu menu;
    dialog.AppendSystemMenuItems(menu);
    // Exactly two items are added: a separator, then the about item.
    ASSERT_EQ(menu.GetMenuItemCount(), 2u);
    EXPECT_TRUE(menu.FindItemByPosition(0)->IsSeparator());
    EXPECT_EQ(menu.FindItemByPosition(1)->GetId(), IDM_ABOUTBOX);
    EXPECT_EQ(Text(menu.FindItemByPosition(1)->GetItemLabel()), "バージョン情報 cindralVelk(&A)...");

    std::string version;
    std::string caption;
    // Armed before the menu command, because the about box runs its own modal loop inside
    // ProcessWindowEvent. It takes the last shown top-level window other than the main dialog,
    // falling back to the active window.
    gui_testing::WhileModal([&] {
      wxWindow* about = wxGetActiveWindow();
      for (wxWindow* window : wxTopLevelWindows)
        if (window != &dialog && window->IsShown()) about = window;
      ASSERT_TRUE(about);
      caption = Text(about->GetLabel());
      version = Text(about->FindWindow(IDC_VERSION)->GetLabel());
      EXPECT_TRUE(SaveScreenshot(*about, "browser-about-box.png"));
      gui_testing::ClickButton(*about, wxID_OK);
    });
    wxCommandEvent command(wxEVT_MENU, IDM_ABOUTBOX);
    // Returns only after the about box has been closed by the armed click, so caption and version
    // are already filled in.
    dialog.ProcessWindowEvent(command);
    EXPECT_EQ(caption, "バージョン情報 cindralVelk");
    EXPECT_EQ(version, "Cindral 1.0.0.1 Velk");
  });
}

TEST_F(MainDialogTest, ExportWritesTheRowsCheckedInTheListAndEndsTheDialog) {
  const std::string toolFile = WorkFile("convertToolFile.txt3");
  std::string expected;
  const int result = RunDialog({toolFile, "1"}, [&](CcindralVelkDlg& dialog) {
    AppendThreeTools(dialog);
    gui_testing::ProcessEvents();
    // Checks A-1 and C-3 and leaves B-2 unchecked, so the export must skip a middle row.
    ClickCheckBox(*dialog.ToolList(), 0);
    ClickCheckBox(*dialog.ToolList(), 2);
    EXPECT_TRUE(dialog.ToolList()->IsItemChecked(0));
    EXPECT_FALSE(dialog.ToolList()->IsItemChecked(1));
    EXPECT_TRUE(dialog.ToolList()->IsItemChecked(2));
    EXPECT_TRUE(dialog.ToolItems()[0].checked);
    EXPECT_TRUE(dialog.ToolItems()[2].checked);

    // The expected bytes come from the same formatter and settings that the export uses, followed
    // by the CP932 conversion. The test therefore checks which rows are written and in what order,
    // not the format of each line.
    const IniSettings settings(IniFilePath(), nullptr);
    std::string text;
    FormatToolFileLines(dialog.ToolItems()[0], settings, text);
    FormatToolFileLines(dialog.ToolItems()[2], settings, text);
    expected = ToTextModeCp932(text);
    // OK writes the file and ends the dialog, which is why RunDialog returns wxID_OK.
    Click(*dialog.FindWindow(wxID_OK));
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(ReadBytes(toolFile), expected);
  // The first 12 bytes are CRLF followed by "100 - 'A-1": 2 + 10 characters.
  EXPECT_EQ(expected.substr(0, 12), "\r\n100 - 'A-1");
  EXPECT_NE(expected.find("\r\n100 - 'C-3"), std::string::npos);
  EXPECT_EQ(expected.find("B-2"), std::string::npos);
}

TEST_F(MainDialogTest, EnterWithNothingCheckedSaysSoAndTheDialogStaysOpen) {
  const std::string toolFile = WorkFile("convertToolFile.txt3");
  // One Ok answer for each message expected: one for the empty list, one for the list with nothing
  // checked.
  ScriptedMessageResponder answers({MessageAnswer::Ok, MessageAnswer::Ok});
  RunDialog({toolFile}, [&](CcindralVelkDlg& dialog) {
    // Return on the list with no rows gives "出力するファイルがありません。"; after the append, with no row
    // checked, it gives the second message. The dialog stays open and no file is written.
    TypeKey(*dialog.ToolList(), XK_Return);
    AppendThreeTools(dialog);
    TypeKey(*dialog.ToolList(), XK_Return);
    EXPECT_TRUE(dialog.IsModal());
  });
  ASSERT_EQ(answers.Shown().size(), 2u);
  EXPECT_EQ(answers.Shown()[0].text, "出力するファイルがありません。");
  EXPECT_EQ(answers.Shown()[1].text, "取り込めるチェックが一つもありません。");
  EXPECT_FALSE(std::filesystem::exists(toolFile));
}

TEST_F(MainDialogTest, EscapeEndsTheDialogWithoutWritingTheToolFile) {
  const std::string toolFile = WorkFile("convertToolFile.txt3");
  const int result = RunDialog({toolFile}, [&](CcindralVelkDlg& dialog) {
    AppendThreeTools(dialog);
    ClickCheckBox(*dialog.ToolList(), 1);
    // Escape ends the dialog with wxID_CANCEL, even with a row checked, and writes nothing.
    TypeKey(dialog, XK_Escape);
    EXPECT_FALSE(dialog.IsModal());
  });
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_FALSE(std::filesystem::exists(toolFile));
}

TEST_F(MainDialogTest, DeleteRemovesTheFirstSelectedRowAndCheckMarksStayWithTheirRows) {
  RunDialog({}, [&](CcindralVelkDlg& dialog) {
    ToolListCtrl& list = *dialog.ToolList();
    dialog.AppendToolsToList({FetchedTool("A", "a", 1), FetchedTool("B", "b", 2), FetchedTool("C", "c", 3),
                              FetchedTool("D", "d", 4)});
    gui_testing::ProcessEvents();
    ClickCheckBox(list, 1);
    ClickCheckBox(list, 3);

    // With no row selected, Delete leaves all four rows in place.
    TypeKey(list, XK_Delete);  // nothing selected: nothing happens
    EXPECT_EQ(RowIds(dialog), (std::vector<std::string>{"A", "B", "C", "D"}));

    // Rows 1 and 2 are both selected, but Delete removes only row 1 (B), the first selected by
    // index. B and D were checked, so afterwards only D, now at row 2, is checked, and the rebuild
    // clears the selection.
    list.SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list.SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    TypeKey(list, XK_Delete);
    EXPECT_EQ(RowIds(dialog), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(Text(list.GetItemText(1, 1)), "c");
    EXPECT_FALSE(list.IsItemChecked(0));
    EXPECT_FALSE(list.IsItemChecked(1));
    EXPECT_TRUE(list.IsItemChecked(2));
    EXPECT_EQ(list.GetSelectedItemCount(), 0);

    // Going from the last row down means every index is still valid when it is selected; three
    // deletes empty both the vector and the control.
    for (int row = 2; row >= 0; --row) {
      list.SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
      TypeKey(list, XK_Delete);
    }
    EXPECT_TRUE(dialog.ToolItems().empty());
    EXPECT_EQ(list.GetItemCount(), 0);
  });
}

// The list's state events are where the preview looks up the selected row: none may name a row
// the vector no longer holds.
TEST_F(MainDialogTest, RebuildingTheListAfterADeleteReportsNoRowPastTheEndOfTheRows) {
  RunDialog({}, [&](CcindralVelkDlg& dialog) {
    ToolListCtrl& list = *dialog.ToolList();
    dialog.AppendToolsToList({FetchedTool("A", "a", 1), FetchedTool("B", "b", 2), FetchedTool("C", "c", 3)});
    gui_testing::ProcessEvents();
    std::vector<long> rowsPastTheEnd;
    // Catches deselection events fired while the list is rebuilt and records any index at or past
    // the size that the vector has at that moment.
    list.Bind(wxEVT_LIST_ITEM_DESELECTED, [&](wxListEvent& event) {
      if (event.GetIndex() >= static_cast<long>(dialog.ToolItems().size()))
        rowsPastTheEnd.push_back(event.GetIndex());
      event.Skip();
    });
    // After row 1 is deleted, only two rows remain, so a deselection of the old row 2 would name
    // index 2, one past the end.
    list.SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list.SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    TypeKey(list, XK_Delete);
    EXPECT_EQ(RowIds(dialog), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(rowsPastTheEnd, std::vector<long>{});
  });
}

}  // namespace
}  // namespace browser::testing
