// The main dialog's list interaction, preview mouse, options and web search, driven by real X
// input: the XTest events reach the dialog as a person's clicks, drags and keys would.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "browser/gui/BrowserResources.h"
#include "browser/gui/CcindralVelkDlg.h"
#include "browser/gui/Dlg_0_option.h"
#include "browser/gui/Dlg_ListHeader.h"
#include "browser/gui/OptionPages.h"
#include "browser/gui/ToolListCtrl.h"
#include "browser/model/SettingsPaths.h"
#include "browser/tests/gui/MainDialogFixture.h"
#include "browser/tests/gui/PreviewPixels.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/testing/HandledEvents.h"
#include "platform/gui/testing/WindowInput.h"
#include "platform/gui/testing/WindowScreenshot.h"
#include "platform/gui/testing/XTestInput.h"
#include "platform/testing/RecordingOpener.h"
#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/ScreenPixels.h"

namespace browser::testing {
namespace {

using platform::gui::MessageAnswer;
using platform::gui::ScriptedMessageResponder;
namespace gui = platform::gui::testing;
using gui::BringToFront;
using gui::Click;
using gui::IsOnScreen;
using gui::SaveScreenshot;
using gui::TypeKey;
using platform::testing::RecordingOpener;

// The rows' keys in row order, a checked row's key with a "*".
std::vector<std::string> KeysAndChecks(const CcindralVelkDlg& dialog) {
  std::vector<std::string> keys;
  for (const ToolListItem& row : dialog.ToolItems()) keys.push_back(row.tool.ID + (row.checked ? "*" : ""));
  return keys;
}

// A fetched tool with a shank, so that the preview draws all of it.
CindralLib::ToolData ToolWithShank(const std::string& id, const std::string& name, double dia) {
  CindralLib::ToolData tool = FetchedTool(id, name, dia);
  tool.SHANK_DIA = dia;
  return tool;
}

// The share of the preview's pixels in the cutting part's gold.
double GoldShare(wxWindow& preview) {
  const wxImage image = gui::ScreenImage(preview);
  int gold = 0;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (image.GetRed(x, y) > image.GetBlue(x, y) + 60) ++gold;
  return static_cast<double>(gold) / (image.GetWidth() * image.GetHeight());
}

// Runs an action once on the first shown top-level window of type `Shown`. From a timer, so
// that it runs inside that window's modal loop, however a click started it.
template <typename Shown>
class WhenShown : public wxTimer {
 public:
  explicit WhenShown(std::function<void(Shown&)> action) : action(std::move(action)) { Start(50); }
  void Notify() override {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* shown = dynamic_cast<Shown*>(window);
      if (!shown || !shown->IsShown()) continue;
      Stop();
      std::exchange(action, {})(*shown);
      return;
    }
  }
  bool Ran() const { return !action; }

 private:
  std::function<void(Shown&)> action;
};

class InteractionTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    ASSERT_TRUE(input.Available()) << "the X server has no XTest extension";
  }
  void TearDown() override {
    input.MoveTo({0, 0});
    MainDialogTest::TearDown();
  }

  // Runs the dialog with `tools` in its list, wholly on the screen and above every other window.
  void RunWithTools(const std::vector<CindralLib::ToolData>& tools,
                    const std::function<void(CcindralVelkDlg&, ToolListCtrl&)>& action) {
    RunDialog({WorkFile("tools.txt3"), "1"}, [&](CcindralVelkDlg& dialog) {
      dialog.AppendToolsToList(tools);
      dialog.Move(20, 20);
      ASSERT_TRUE(gui::WaitFor([&] { return IsOnScreen(dialog); }));
      BringToFront(dialog);
      action(dialog, *dialog.ToolList());
    });
  }

  // Screen point of list row `row`, `x` pixels into it (the check box at 10).
  static wxPoint RowPoint(ToolListCtrl& list, long row, int x) {
    wxRect rect;
    list.GetItemRect(row, rect);
    return list.ClientToScreen(wxPoint(rect.x + x, rect.y + rect.height / 2));
  }
  // Screen point of the header of list column `column`, `dx` pixels right of its middle.
  static wxPoint HeaderPoint(ToolListCtrl& list, int column, int dx = 0) {
    int x = 0;
    for (int c = 0; c < column; ++c) x += list.GetColumnWidth(c);
    wxRect firstRow;
    list.GetItemRect(0, firstRow);  // the rows begin below the header
    return list.ClientToScreen(wxPoint(x + list.GetColumnWidth(column) / 2 + dx, firstRow.y / 2));
  }
  static wxRect PreviewRect(CcindralVelkDlg& dialog) {
    return dialog.FindWindow(IDC_PREVIEW)->GetScreenRect();
  }

  gui::XTestInput input;
  ScriptedMessageResponder answers;
};

TEST_F(InteractionTest, ACheckIsStoredInItsRowAndKeptThroughASortAndADelete) {
  RunWithTools({FetchedTool("A", "a", 6), FetchedTool("B", "b", 8), FetchedTool("C", "c", 10)},
               [&](CcindralVelkDlg& dialog, ToolListCtrl& list) {
                 input.ClickAt(RowPoint(list, 2, 10));
                 EXPECT_EQ(KeysAndChecks(dialog), (std::vector<std::string>{"A", "B", "C*"}));

                 input.ClickAt(HeaderPoint(list, 4));     // 工具径, ascending
                 input.ClickAt(HeaderPoint(list, 4, 8));  // descending; aside, so no double click
                 EXPECT_EQ(KeysAndChecks(dialog), (std::vector<std::string>{"C*", "B", "A"}));
                 EXPECT_TRUE(list.IsItemChecked(0));

                 input.ClickAt(RowPoint(list, 1, 60));  // selects B
                 TypeKey(list, XK_Delete);
                 EXPECT_EQ(KeysAndChecks(dialog), (std::vector<std::string>{"C*", "A"}));
                 EXPECT_TRUE(list.IsItemChecked(0));
                 EXPECT_FALSE(list.IsItemChecked(1));
               });
}

TEST_F(InteractionTest, HeaderClicksSortAscendingThenDescendingWhicheverColumnButTheCheckBoxes) {
  RunWithTools({FetchedTool("B", "y", 2), FetchedTool("A", "z", 10), FetchedTool("C", "x", 5)},
               [&](CcindralVelkDlg& dialog, ToolListCtrl& list) {
                 input.ClickAt(HeaderPoint(list, 1));  // 工具名, ascending
                 EXPECT_EQ(KeysAndChecks(dialog), (std::vector<std::string>{"C", "B", "A"}));
                 input.ClickAt(HeaderPoint(list, 4));  // 工具径, descending
                 EXPECT_EQ(KeysAndChecks(dialog), (std::vector<std::string>{"A", "C", "B"}));
                 input.ClickAt(HeaderPoint(list, 0));  // the check boxes: nothing, the direction stays
                 EXPECT_EQ(KeysAndChecks(dialog), (std::vector<std::string>{"A", "C", "B"}));
                 input.ClickAt(HeaderPoint(list, 4, 8));  // 工具径, ascending
                 EXPECT_EQ(KeysAndChecks(dialog), (std::vector<std::string>{"B", "C", "A"}));
               });
}

TEST_F(InteractionTest, ThePreviewsClickOrderIsKeptWhenAnotherRowIsSelectedBetween) {
  RunWithTools({ToolWithShank("A", "a", 6), ToolWithShank("B", "b", 8)},
               [&](CcindralVelkDlg& dialog, ToolListCtrl& list) {
                 wxWindow& preview = *dialog.FindWindow(IDC_PREVIEW);
                 EXPECT_TRUE(BrightPixels(preview).IsEmpty()) << "nothing shown before a row is selected";
                 input.ClickAt(RowPoint(list, 0, 60));
                 const double front = GoldShare(preview);
                 EXPECT_FALSE(BrightPixels(preview).IsEmpty());
                 EXPECT_TRUE(SaveScreenshot(dialog, "browser-main-dialog-preview.png"));

                 const wxRect r = PreviewRect(dialog);
                 input.ClickAt({r.x + r.width / 2, r.y + r.height / 3});  // frames the cutting part
                 const double cuttingPart = GoldShare(preview);
                 EXPECT_GT(cuttingPart, 2 * front);

                 input.ClickAt(RowPoint(list, 1, 60));                        // shows B in its front view
                 input.ClickAt({r.x + r.width / 2, r.y + 2 * r.height / 3});  // the front view, not a fit
                 EXPECT_LT(GoldShare(preview), cuttingPart / 2);
               });
}

TEST_F(InteractionTest, ThePreviewTakesTheWheelAndAShiftMiddleDragInTheMainDialog) {
  RunWithTools({ToolWithShank("A", "a", 6)}, [&](CcindralVelkDlg& dialog, ToolListCtrl& list) {
    wxWindow& preview = *dialog.FindWindow(IDC_PREVIEW);
    input.ClickAt(RowPoint(list, 0, 60));
    const wxRect front = BrightPixels(preview);
    ASSERT_FALSE(front.IsEmpty());
    const wxRect r = PreviewRect(dialog);
    const wxPoint centre(r.x + r.width / 2, r.y + r.height / 2);

    input.MoveTo(centre);
    input.Click(4);  // 30 zoom steps of 1 %
    EXPECT_NEAR(BrightPixels(preview).width, front.width * 1.35, 3);
    input.Click(5);
    EXPECT_NEAR(BrightPixels(preview).width, front.width, 2);

    // Half the preview's width to the right with Shift: the view moves by -0.5 of its width,
    // so the tool follows the mouse by half the preview.
    const wxPoint start(r.x + r.width / 4, centre.y);
    input.Drag(2, start, start + wxPoint(r.width / 2, 0), XK_Shift_L);
    const wxRect panned = BrightPixels(preview);
    EXPECT_NEAR(panned.x - front.x, r.width / 2, 2);
    EXPECT_NEAR(panned.y, front.y, 1);

    // The same drag without Shift leaves the view alone.
    input.Drag(2, start, start + wxPoint(r.width / 2, r.height / 8));
    EXPECT_EQ(BrightPixels(preview), panned);
  });
}

TEST_F(InteractionTest, AHoverShowsTheSelectedRowNotTheOneUnderTheMouse) {
  RunWithTools({ToolWithShank("A", "a", 6), ToolWithShank("B", "b", 8), ToolWithShank("C", "c", 12)},
               [&](CcindralVelkDlg& dialog, ToolListCtrl& list) {
                 wxWindow& preview = *dialog.FindWindow(IDC_PREVIEW);
                 input.ClickAt(RowPoint(list, 0, 60));
                 const wxRect front = BrightPixels(preview);
                 const wxRect r = PreviewRect(dialog);
                 input.ClickAt({r.x + r.width / 2, r.y + r.height / 3});  // frames A's cutting part
                 ASSERT_NE(BrightPixels(preview), front);

                 // Resting over C shows A, the selected row, in its front view again.
                 input.MoveTo(RowPoint(list, 2, 60));
                 input.MoveTo(RowPoint(list, 2, 80));
                 EXPECT_TRUE(gui::WaitFor([&] { return BrightPixels(preview) == front; }, 3000));
               });
}

TEST_F(InteractionTest, WebSearchOpensTheShopsForTheShownRowUntilTheOptionsSwitchThemOff) {
  const RecordingOpener opener(RecordingOpener::Runs::Ending);
  std::filesystem::remove(BoostIniFilePath());  // every site on

  CindralLib::ToolData named = FetchedTool("A", " 超硬 EM 2&3 ", 6);
  named.CODE = "超硬 EM 2&3";  // the name but for the blanks at its ends: no code part
  CindralLib::ToolData coded = FetchedTool("B", "EM#1", 8);
  coded.CODE = " X+1 ";
  RunWithTools({named, coded}, [&](CcindralVelkDlg& dialog, ToolListCtrl& list) {
    wxWindow& webSearch = *dialog.FindWindow(IDC_WEBSEARCH);
    Click(webSearch);  // no row shown yet

    input.ClickAt(RowPoint(list, 0, 60));
    Click(webSearch);
    input.ClickAt(RowPoint(list, 1, 60));
    Click(webSearch);
    const std::string name = "%20%E8%B6%85%E7%A1%AC%20EM%202%263%20";
    std::vector<std::string> addresses{"https://www.amazon.co.jp/s?k=" + name,
                                       "https://www.monotaro.com/s/?c=&q=" + name,
                                       "https://jp.misumi-ec.com/vona2/result/?Keyword=" + name,
                                       "https://www.amazon.co.jp/s?k=EM%231+X%2B1",
                                       "https://www.monotaro.com/s/?c=&q=EM%231+X%2B1",
                                       "https://jp.misumi-ec.com/vona2/result/?Keyword=EM%231"};
    std::sort(addresses.begin(), addresses.end());
    EXPECT_TRUE(gui::WaitFor([&] { return opener.Addresses() == addresses; }));

    // The options button: all three sites off and OK; the search opens nothing from now on.
    answers.Script({MessageAnswer::Yes});
    WhenShown<Dlg_0_option> switchOff([&](Dlg_0_option& options) {
      dynamic_cast<wxNotebook*>(options.FindWindow(Dlg_0_option::kTab))->SetSelection(2);
      gui::ProcessEvents();
      for (int id : {Dlg_0_op_url::kAmazon, Dlg_0_op_url::kMisumi, Dlg_0_op_url::kMonotaro})
        Click(options.UrlPage()->CheckBox(id));
      Click(*options.FindWindow(wxID_OK));
    });
    Click(*dialog.FindWindow(IDC_OPTION));
    EXPECT_TRUE(switchOff.Ran());
    EXPECT_TRUE(gui::WaitFor([&] { return !answers.Shown().empty(); }));
    const gui::HandledEvents<wxCommandEvent> presses(dialog, {wxEVT_BUTTON}, dialog);
    Click(webSearch);
    EXPECT_TRUE(presses.WaitForMoreThan(0));
    EXPECT_TRUE(opener.AllEnded());
    EXPECT_EQ(opener.Addresses(), addresses) << "nothing more was opened";
  });
  EXPECT_EQ(answers.Shown().size(), 1u);
  std::filesystem::remove(BoostIniFilePath());
}

// Outside a desktop session the opener stays while the web browser runs: the shops are handed
// over at once, and the dialog goes on taking input meanwhile.
TEST_F(InteractionTest, WebSearchHandsTheShopsOverAtOnceAndTheDialogAnswersWhileTheyOpen) {
  RecordingOpener opener(RecordingOpener::Runs::Held);
  std::filesystem::remove(BoostIniFilePath());  // every site on
  RunWithTools({FetchedTool("A", "EM", 6), FetchedTool("B", "BM", 8)}, [&](CcindralVelkDlg& dialog,
                                                                           ToolListCtrl& list) {
    input.ClickAt(RowPoint(list, 0, 60));
    Click(*dialog.FindWindow(IDC_WEBSEARCH));
    EXPECT_TRUE(gui::WaitFor([&] { return opener.Addresses().size() == 3u; }));

    const gui::HandledEvents<wxMouseEvent> clicks(*list.GetMainWindowOfCompositeControl(), {wxEVT_LEFT_UP},
                                                  dialog);
    input.ClickAt(RowPoint(list, 1, 60));
    EXPECT_TRUE(clicks.WaitForMoreThan(0));
    EXPECT_TRUE(list.GetItemState(1, wxLIST_STATE_SELECTED));
    EXPECT_EQ(opener.Running(), 3u) << "the dialog took the click only once the openers had ended";
    EXPECT_TRUE(SaveScreenshot(dialog, "browser-main-dialog-while-shops-open.png"));
  });
  opener.Release();
  EXPECT_TRUE(opener.AllEnded()) << "an opener that ended is left as a zombie";
  std::filesystem::remove(BoostIniFilePath());
}

// A rebuild of the list moves other rows under the selected index, or drops the row: the
// preview and the web search stay with the row that the user chose last.
TEST_F(InteractionTest, ThePreviewAndTheWebSearchStayWithTheChosenRowThroughSortsADeleteAndClearing) {
  const RecordingOpener opener(RecordingOpener::Runs::Ending);
  std::filesystem::remove(BoostIniFilePath());  // every site on
  platform::testing::ScopedEnvironment environment;
  // No settings file: the search asks its clearing question, then stops at the connection.
  environment.Set("CINDRAL_DB_SETTINGS", WorkFile("missing-connection.ini").c_str());
  RunWithTools({ToolWithShank("B", "b", 6), ToolWithShank("A", "a", 8), ToolWithShank("C", "c", 12)},
               [&](CcindralVelkDlg& dialog, ToolListCtrl& list) {
                 wxWindow& preview = *dialog.FindWindow(IDC_PREVIEW);
                 wxWindow& webSearch = *dialog.FindWindow(IDC_WEBSEARCH);
                 const auto shops = [](const std::string& keyword) {
                   return std::vector<std::string>{
                       "https://www.amazon.co.jp/s?k=" + keyword,
                       "https://www.monotaro.com/s/?c=&q=" + keyword,
                       "https://jp.misumi-ec.com/vona2/result/?Keyword=" + keyword};
                 };
                 // Every address opened so far, sorted as the opener gives them.
                 std::vector<std::string> opened;
                 const auto searchedFor = [&](const std::string& keyword) {
                   Click(webSearch);
                   for (const std::string& address : shops(keyword)) opened.push_back(address);
                   std::sort(opened.begin(), opened.end());
                   return gui::WaitFor([&] { return opener.Addresses().size() >= opened.size(); }) &&
                          opener.Addresses() == opened;
                 };
                 input.ClickAt(RowPoint(list, 0, 60));  // B
                 const wxRect shownB = BrightPixels(preview);
                 ASSERT_TRUE(searchedFor("b"));
                 input.ClickAt(RowPoint(list, 1, 60));  // A
                 const wxRect shownA = BrightPixels(preview);
                 ASSERT_TRUE(searchedFor("a"));
                 ASSERT_NE(shownA, shownB);
                 const auto expectA = [&](const char* after) {
                   EXPECT_EQ(BrightPixels(preview), shownA) << after;
                   EXPECT_TRUE(searchedFor("a")) << after;
                 };

                 input.ClickAt(HeaderPoint(list, 1));  // 工具名, ascending
                 ASSERT_EQ(KeysAndChecks(dialog), (std::vector<std::string>{"A", "B", "C"}));
                 expectA("after the sort by 工具名");

                 input.ClickAt(RowPoint(list, 0, 60));  // A again
                 input.ClickAt(HeaderPoint(list, 4));   // 工具径, descending
                 ASSERT_EQ(KeysAndChecks(dialog), (std::vector<std::string>{"C", "A", "B"}));
                 expectA("after the sort by 工具径");

                 input.ClickAt(RowPoint(list, 1, 60));  // A again
                 TypeKey(list, XK_Delete);
                 ASSERT_EQ(KeysAndChecks(dialog), (std::vector<std::string>{"C", "B"}));
                 expectA("after A's Delete");

                 answers.Script({MessageAnswer::Yes, MessageAnswer::Ok});
                 Click(*dialog.FindWindow(IDC_SEARCH));
                 ASSERT_TRUE(gui::WaitFor([&] { return answers.Shown().size() == 2; }));
                 EXPECT_EQ(answers.Shown()[0].text, "リスト上の工具データを初期化しますか？");
                 EXPECT_TRUE(dialog.ToolItems().empty());
                 expectA("after the list was cleared");
                 EXPECT_TRUE(SaveScreenshot(dialog, "browser-main-dialog-preview-after-clearing.png"));
               });
  std::filesystem::remove(BoostIniFilePath());
}

// What the screen shows of `rect` (screen pixels) as it stands, without a redraw first.
std::vector<unsigned char> ScreenAsItStands(const wxRect& rect) {
  return platform::testing::ReadScreen(wxGetX11Display(), {rect.x, rect.y, rect.width, rect.height}).rgb;
}

bool HasDarkPixel(const std::vector<unsigned char>& rgb) {
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
    if (rgb[i] < 100 && rgb[i + 1] < 100 && rgb[i + 2] < 100) return true;
  return false;
}

// Pages of rows appended in one run, as the paged fetch appends them: a row that lands in view
// is drawn at once, and once the run has ended the list, scrolled, shows what a full redraw
// shows.
TEST_F(InteractionTest, RowsAppendedInARunAreDrawnAsAFullRedrawDrawsThem) {
  const auto tools = [](int first, int count) {
    std::vector<CindralLib::ToolData> page;
    for (int i = first; i < first + count; ++i)
      page.push_back(FetchedTool("T" + std::to_string(i), "tool " + std::to_string(i), i + 1));
    return page;
  };
  RunWithTools(tools(0, 5), [&](CcindralVelkDlg& dialog, ToolListCtrl& list) {
    wxWindow* rowsWindow = list.GetMainWindowOfCompositeControl();
    int paints = 0;
    rowsWindow->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
      ++paints;
      event.Skip();
    });
    const auto rowOnScreen = [&](long row) {
      wxRect rect;
      list.GetItemRect(row, rect);
      return wxRect(list.ClientToScreen(rect.GetTopLeft()), rect.GetSize());
    };
    {
      const ToolListCtrl::Appending run(list);
      paints = 0;
      dialog.AppendToolsToList(tools(5, 10));
      ASSERT_TRUE(gui::WaitFor([&] { return paints > 0; }));
      gui::ProcessEvents();
      EXPECT_TRUE(HasDarkPixel(ScreenAsItStands(rowOnScreen(14))))
          << "a row in view, drawn before the run ends";
    }

    dialog.AppendToolsToList(tools(15, 15));  // more than the list shows, so that it scrolls
    input.MoveTo(RowPoint(list, 3, 60));
    input.Click(5);  // the wheel, down
    ASSERT_TRUE(gui::WaitFor([&] { return list.GetTopItem() > 0; }));
    const long top = list.GetTopItem();
    {
      const ToolListCtrl::Appending run(list);
      for (int first = 30; first < 60; first += 10) {
        dialog.AppendToolsToList(tools(first, 10));
        gui::ProcessEvents();
      }
      paints = 0;
    }
    ASSERT_TRUE(gui::WaitFor([&] { return paints > 0; }));
    gui::ProcessEvents();
    EXPECT_EQ(list.GetItemCount(), 60);
    EXPECT_EQ(list.GetTopItem(), top);
    wxRect compared = list.GetScreenRect();
    compared.width -= 20;  // not the scroll bar, which fades out a while after the wheel
    const std::vector<unsigned char> afterTheRun = ScreenAsItStands(compared);
    gui::ScreenImage(list);  // a full redraw
    EXPECT_TRUE(ScreenAsItStands(compared) == afterTheRun)
        << "the list after the run differs from its full redraw";
    EXPECT_TRUE(SaveScreenshot(dialog, "browser-main-dialog-rows-appended-while-scrolled.png"));
  });
}

TEST_F(InteractionTest, ARightClickOnTheHeaderOpensTheColumnSettingsAndKeepsTheColumns) {
  RunWithTools({FetchedTool("A", "a", 6)}, [&](CcindralVelkDlg&, ToolListCtrl& list) {
    const int columns = list.GetColumnCount();
    std::string caption;
    WhenShown<Dlg_ListHeader> closer([&](Dlg_ListHeader& settings) {
      caption = settings.GetTitle().utf8_string();
      settings.EndDialog(wxID_CANCEL);
    });
    input.ClickAt(HeaderPoint(list, 2), 3);
    EXPECT_TRUE(gui::WaitFor([&] { return closer.Ran(); }));
    EXPECT_EQ(caption, "詳細表示の設定");
    EXPECT_EQ(list.GetColumnCount(), columns);
  });
}

}  // namespace
}  // namespace browser::testing
