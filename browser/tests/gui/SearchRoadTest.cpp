// The search road of the main dialog against the catalogue server, with the selector stand-in
// answering from its condition files; the message boxes answered by script, or for real with
// the pointer. Every way the road can go is tested against fakes in browser/tests/model.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/app.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "browser/gui/BrowserResources.h"
#include "browser/gui/CcindralVelkDlg.h"
#include "browser/gui/Dlg_stopDB.h"
#include "browser/gui/ToolListCtrl.h"
#include "browser/tests/gui/MainDialogFixture.h"
#include "browser/tests/gui/PreviewPixels.h"
#include "dbaccess/CindralDBAccess.h"
#include "dbaccess/CodeTables.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/testing/WindowInput.h"
#include "platform/gui/testing/WindowScreenshot.h"
#include "platform/gui/testing/XTestInput.h"
#include "platform/testing/ScreenPixels.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/WaitUntil.h"
#include "platform/testing/XConnection.h"
#include "platform/testing/XWindows.h"

namespace browser::testing {
namespace {

using platform::gui::MessageAnswer;
using platform::gui::ScriptedMessageResponder;
namespace gui_testing = platform::gui::testing;
using gui_testing::ClickAt;
using gui_testing::IsOnScreen;
using gui_testing::SaveScreenshot;
using platform::testing::Crop;
using platform::testing::Picture;
using platform::testing::ScreenRect;
using platform::testing::ShownWindow;

// 25 tools of diameter 2; 10 of diameter 5.
const std::string kTwentyFive =
    "where TOOL_ATTRIBUTE.ID in (select ID from TOOL_PARAMETER where DIA = 2 order by ID limit 25) ";
const std::string kTen =
    "where TOOL_ATTRIBUTE.ID in (select ID from TOOL_PARAMETER where DIA = 5 order by ID limit 10) ";

// Watches the progress dialog while the fetch runs: the texts it showed, in order, and what to
// do once it is on the screen. It looks at every event that the program handles and, through
// a timer, at every pass of the fetch's event dispatch between pages.
class ProgressWatcher : public wxEventFilter, public wxTimer {
 public:
  explicit ProgressWatcher(std::function<void(Dlg_stopDB&)> onShown = {}) : onShown(std::move(onShown)) {
    wxEvtHandler::AddFilter(this);
    Start(1);
  }
  ~ProgressWatcher() override {
    Stop();
    wxEvtHandler::RemoveFilter(this);
  }

  int FilterEvent(wxEvent& event) override {
    // While the dialog's controls go, only the first of them (the button) may be looked past.
    if (event.GetEventType() != wxEVT_DESTROY || event.GetId() == wxID_CANCEL) Look();
    return Event_Skip;
  }
  void Notify() override { Look(); }

  bool shown = false;
  std::vector<std::string> texts;

 private:
  void Look() {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* progress = dynamic_cast<Dlg_stopDB*>(window);
      if (!progress || !progress->HasWindow()) continue;
      // Looked up, not taken from the dialog: while its window goes, the control may be gone.
      const wxWindow* progressText = progress->FindWindow(IDC_PROGRESS);
      if (!progressText) continue;
      shown = true;
      const std::string text = progressText->GetLabel().utf8_string();
      if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(text);
      if (onShown && IsOnScreen(*progress)) std::exchange(onShown, {})(*progress);
    }
  }

  std::function<void(Dlg_stopDB&)> onShown;
};

class SearchRoadTest : public MainDialogTest {
 protected:
  void SetUp() override {
    if (const char* settings = std::getenv("CINDRAL_DB_SETTINGS"); !settings || !*settings)
      GTEST_SKIP() << "no catalogue server: run scripts/catalogue-server start and set CINDRAL_DB_SETTINGS";
    MainDialogTest::SetUp();
    std::filesystem::create_symlink(CINDRAL_SELECTOR, WorkFile("cindral_selector"));
  }
  void TearDown() override {
    unsetenv("CINDRAL_SELECTOR_CONDITION");
    MainDialogTest::TearDown();
  }

  // The selector's answers, one condition file per run in turn.
  void SelectorAnswers(const std::vector<std::string>& conditions) {
    std::string list;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
      const std::string file = WorkFile("condition" + std::to_string(i) + ".txt");
      WriteBytes(file, conditions[i]);
      list += (i ? ":" : "") + file;
    }
    setenv("CINDRAL_SELECTOR_CONDITION", list.c_str(), 1);
  }

  // Presses the search button (its click; the road behind it, which runs once the click is
  // handled, is what these tests look at).
  static void Search(CcindralVelkDlg& dialog) {
    ASSERT_TRUE(gui_testing::ClickButton(dialog, IDC_SEARCH));
    gui_testing::ProcessEvents();
  }
};

std::vector<std::string> RowIds(const CcindralVelkDlg& dialog) {
  std::vector<std::string> ids;
  for (const ToolListItem& row : dialog.ToolItems()) ids.push_back(row.tool.ID);
  return ids;
}

bool IsNonstandard(const ToolListItem& row) {
  return static_cast<CindralLib::ToolType>(row.tool.TYPE) == CindralLib::ToolType::Nonstandard;
}

// The keys of the tools that `condition` finds, each once.
std::set<std::string> ToolsOf(const std::string& condition) {
  CindralLib::CCindralDBAccess access;
  EXPECT_EQ(access.Connect(), 0);
  CindralLib::ToolList tools;
  EXPECT_EQ(access.SearchTools("", condition, tools), 0);
  std::set<std::string> ids;
  for (const CindralLib::ToolData& tool : tools) ids.insert(tool.ID);
  return ids;
}

TEST_F(SearchRoadTest, ACountOf25IsFetchedInThreePagesWithTheOffsetAsProgress) {
  SelectorAnswers({kTwentyFive});
  ScriptedMessageResponder answers;
  ProgressWatcher progress(
      [](Dlg_stopDB& dialog) { EXPECT_TRUE(SaveScreenshot(dialog, "browser-progress-dialog.png")); });
  RunDialog({}, [&](CcindralVelkDlg& dialog) {
    Search(dialog);
    EXPECT_EQ(RowIds(dialog).size(), 25u);
    dialog.ToolList()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    EXPECT_TRUE(SaveScreenshot(dialog, "browser-main-dialog-search.png"));
  });
  EXPECT_EQ(progress.texts, (std::vector<std::string>{"0/25", "10/25", "20/25"}));
  EXPECT_TRUE(answers.Shown().empty()) << "a count equal to the limit asks nothing";
}

TEST_F(SearchRoadTest, ToolsOfOneDiameterArriveEachExactlyOnceAcrossThePages) {
  // The limit question for more than 25 answered No: all of them are fetched.
  for (const std::string& condition : {kTwentyFive, std::string("where DIA = 2 ")}) {
    SelectorAnswers({condition});
    ScriptedMessageResponder answers({MessageAnswer::No});
    RunDialog({}, [&](CcindralVelkDlg& dialog) {
      Search(dialog);
      std::vector<std::string> ids = RowIds(dialog);
      std::sort(ids.begin(), ids.end());
      const std::set<std::string> expected = ToolsOf(condition);
      EXPECT_EQ(ids, std::vector<std::string>(expected.begin(), expected.end())) << condition;
      for (const ToolListItem& row : dialog.ToolItems()) EXPECT_EQ(row.tool.DIA, 2.0);
    });
  }
}

TEST_F(SearchRoadTest, ASearchedToolClickedInTheListIsDrawnInThePreviewAndAnUnknownTypeClearsIt) {
  // The first tool of a long-neck square, a lollipop, a long-neck radius and an unknown type.
  SelectorAnswers(
      {"where TOOL_ATTRIBUTE.ID in (select min(ID) from TOOL_ATTRIBUTE where TYPE in "
       "(101, 204, 301, 999) group by TYPE) "});
  RunDialog({}, [&](CcindralVelkDlg& dialog) {
    Search(dialog);
    ASSERT_EQ(dialog.ToolItems().size(), 4u);
    ToolListCtrl& list = *dialog.ToolList();
    wxWindow& preview = *dialog.FindWindow(IDC_PREVIEW);
    std::vector<long> rows = {0, 1, 2, 3};
    std::stable_partition(rows.begin(), rows.end(),
                          [&](long row) { return !IsNonstandard(dialog.ToolItems()[row]); });
    for (const long row : rows) {
      wxRect rect;
      ASSERT_TRUE(list.GetItemRect(row, rect));
      ClickAt(list, rect.x + 60, rect.y + rect.height / 2);
      const ToolListItem& item = dialog.ToolItems()[row];
      EXPECT_EQ(BrightPixels(preview).IsEmpty(), IsNonstandard(item)) << "type " << item.tool.TYPE;
      if (static_cast<CindralLib::ToolType>(item.tool.TYPE) == CindralLib::ToolType::LongneckLolipop) {
        EXPECT_TRUE(SaveScreenshot(dialog, "browser-main-dialog-lollipop.png"));
      }
    }
  });
}

TEST_F(SearchRoadTest, CancelDuringTheFirstPageKeepsItsTenRows) {
  SelectorAnswers({kTwentyFive});
  ScriptedMessageResponder answers;
  // The press reaches the dialog while the first page is fetched.
  ProgressWatcher progress([](Dlg_stopDB& dialog) {
    wxWindow* cancel = dialog.FindWindow(wxID_CANCEL);
    const wxPoint where = cancel->ClientToScreen(wxPoint(cancel->GetSize().x / 2, cancel->GetSize().y / 2));
    gui_testing::SendOnlyInput().ClickAt(where.x, where.y);
  });
  RunDialog({}, [&](CcindralVelkDlg& dialog) {
    Search(dialog);
    EXPECT_EQ(RowIds(dialog).size(), 10u);
    EXPECT_TRUE(dialog.IsEnabled());
  });
  EXPECT_TRUE(progress.texts.empty());
}

// The selector's lines are joined as they stand: a comment in one, or a NUL character, would
// silence the paging clause, and every page would bring every tool. The count refuses such a
// condition before anything is sent.
TEST_F(SearchRoadTest, ACommentInTheConditionIsRefusedWithTheMessageAndTheListStaysAsItWas) {
  // Searched for inside a text, the same characters are no comment.
  const std::string quoted = kTen + "and NAME not like '%--%' and CODE not like '%/*%' ";
  for (const std::string& silencing :
       {kTwentyFive + "-- of diameter 2\n and 1 = 1 ", kTwentyFive + "/* 25 */ ", kTwentyFive + '\0'}) {
    SCOPED_TRACE(silencing);
    SelectorAnswers({quoted, silencing, ""});
    ScriptedMessageResponder answers({MessageAnswer::No, MessageAnswer::Ok});  // the rows are kept
    RunDialog({}, [&](CcindralVelkDlg& dialog) {
      Search(dialog);
      const std::vector<std::string> found = RowIds(dialog);
      EXPECT_EQ(found.size(), 10u);
      Search(dialog);  // the commented condition, then none: the search ends
      EXPECT_EQ(RowIds(dialog), found);
    });
    std::vector<std::string> texts;
    for (const platform::gui::MessageBoxRecord& box : answers.Shown()) texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"リスト上の工具データを初期化しますか？",
                                               "データベース接続エラー:CANNOTCONNECT"}));
  }
}

// Answers each real message box of the application, once it is on the screen, as a person
// does: the pointer goes from where it is to the box's Yes button (the right one of its two)
// and clicks. The boxes' X windows are kept in `answered`.
class BoxAnswerer : public wxTimer {
 public:
  explicit BoxAnswerer(std::string caption) : caption(std::move(caption)) { Start(20); }
  ~BoxAnswerer() override { Stop(); }

  void Notify() override {
    const auto unanswered = [&](const ShownWindow& box) {
      return box.title == caption && std::ranges::count(answered, box.id) == 0;
    };
    for (const ShownWindow& box : platform::testing::ShownWindows(wxGetX11Display(), unanswered)) {
      answered.push_back(box.id);
      ClickYes(box.rect);
      return;
    }
  }

  std::vector<unsigned long> answered;

 private:
  static void ClickYes(const ScreenRect& box) {
    const wxPoint from = wxGetMousePosition(), yes(box.x + box.width * 3 / 4, box.y + box.height - 14);
    constexpr int kSteps = 10;
    gui_testing::XTestInput input;
    for (int step = 1; step <= kSteps; ++step) input.MoveTo(from + (yes - from) * step / kSteps);
    input.Click(1);
  }

  std::string caption;
};

// While the selector runs, this test's main thread is blocked in the search, as the program
// is. A selector of the test's own says that it runs and waits until a second thread has
// looked at the screen through a connection of its own, then runs the selector stand-in.
class ScreenWhileSelectorRuns {
 public:
  // What the screen showed during one run of the selector.
  struct Look {
    std::vector<ShownWindow> windows;
    Picture screen;  // the whole screen
  };

  explicit ScreenWhileSelectorRuns(const std::string& folder)
      : running(folder + "/selector-running"), seen(folder + "/screen-seen") {}
  ~ScreenWhileSelectorRuns() { Finish(); }

  // The selector program, to be found in the working directory.
  std::string Selector() const {
    return "#!/bin/sh\ntouch '" + running + "'\ni=0\nwhile [ ! -e '" + seen +
           "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\nrm -f '" + seen +
           "'\nexec '" CINDRAL_SELECTOR "' \"$@\"\n";
  }

  // The looks, one per run of the selector, once the test is done with the screen.
  const std::vector<Look>& Finish() {
    done = true;
    if (watcher.joinable()) watcher.join();
    return looks;
  }

 private:
  void Watch() {
    const auto selectorRuns = [&] { return done || std::filesystem::exists(running); };
    while (platform::testing::WaitUntil(selectorRuns, 60000) && !done) {
      {
        const platform::testing::XConnection screen;
        looks.push_back({platform::testing::ShownWindows(screen.Display()),
                         platform::testing::ReadScreen(screen.Display(),
                                                       platform::testing::WholeScreen(screen.Display()))});
      }
      std::filesystem::remove(running);
      std::ofstream(seen).close();
    }
  }

  const std::string running, seen;
  std::atomic<bool> done = false;
  std::vector<Look> looks;
  std::thread watcher{[this] { Watch(); }};
};

ScreenRect OnScreen(const wxRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

bool IsToolTip(const ShownWindow& window) { return window.type == platform::testing::kToolTipWindow; }

// This program is blocked while the selector runs: the screen must show what the search did
// before it started the selector, the search button released, the answered boxes gone, the
// tooltip hidden and the cleared rows no more.
TEST_F(SearchRoadTest,
       WhileTheSelectorRunsTheButtonIsUpAndTheAnsweredBoxesTheTooltipAndTheClearedRowsAreGone) {
  unscripted.reset();  // real boxes, answered with the pointer
  SelectorAnswers({kTen, "where TOOL_ATTRIBUTE.ID = 'none' ", kTen});
  ScreenWhileSelectorRuns screen(work.Path().string());
  std::filesystem::remove(WorkFile("cindral_selector"));
  WriteBytes(WorkFile("cindral_selector"), screen.Selector());
  std::filesystem::permissions(WorkFile("cindral_selector"), std::filesystem::perms::owner_all);
  BoxAnswerer answerer(wxTheApp->GetAppDisplayName().utf8_string());
  ScreenRect rows, button;  // where the list's rows were; the search button above the pointer
  std::optional<Picture> pressed;
  RunDialog({}, [&](CcindralVelkDlg& dialog) {
    wxWindow& searchButton = *dialog.FindWindow(IDC_SEARCH);
    const wxPoint onButton = searchButton.GetScreenRect().GetPosition() + searchButton.GetSize() / 2;
    // Its upper part: the tooltip shows below the pointer.
    button = OnScreen(wxRect(searchButton.GetScreenPosition(),
                             wxSize(searchButton.GetSize().x, searchButton.GetSize().y / 2 - 2)));
    const auto steady = [&](const std::function<bool(const Picture&)>& accept) {
      return platform::testing::WaitForSteadyPicture(wxGetX11Display(), button, accept, 10000,
                                                     [] { gui_testing::ProcessEvents(50); });
    };
    gui_testing::BringToFront(dialog);
    gui_testing::XTestInput input;
    // The pointer comes to rest on the search button, until its tooltip shows.
    const auto pointAtSearch = [&] {
      input.MoveTo(onButton - wxPoint(3, 0));
      input.MoveTo(onButton);
      return gui_testing::WaitFor(
          [] { return !platform::testing::ShownWindows(wxGetX11Display(), IsToolTip).empty(); });
    };

    // Into the empty list, no question: the button held down until it looks pressed.
    ASSERT_TRUE(pointAtSearch()) << "the search button's tooltip never showed";
    const auto released = steady([](const Picture&) { return true; });
    ASSERT_TRUE(released);
    input.Press(1);
    pressed = steady([&](const Picture& picture) { return picture != *released; });
    ASSERT_TRUE(pressed) << "the search button never looked pressed";
    input.Release(1);
    ASSERT_TRUE(gui_testing::WaitFor([&] { return RowIds(dialog).size() == 10u; }));
    ToolListCtrl& list = *dialog.ToolList();
    wxRect first;
    ASSERT_TRUE(list.GetItemRect(0, first));
    rows = OnScreen(wxRect(list.ClientToScreen(first.GetTopLeft()),
                           wxSize(list.GetClientSize().x, list.GetClientSize().y - first.y)));

    // Yes to clearing the list, no tools, Yes to searching again.
    input.MoveTo(dialog.ClientToScreen(wxPoint(5, 5)));
    ASSERT_TRUE(pointAtSearch()) << "the search button's tooltip never showed";
    input.Click(1);
    ASSERT_TRUE(
        gui_testing::WaitFor([&] { return answerer.answered.size() == 2 && RowIds(dialog).size() == 10u; }));
  });
  ASSERT_TRUE(pressed);
  ASSERT_EQ(answerer.answered.size(), 2u) << "the clearing question, then the one for no tools";
  const std::vector<ScreenWhileSelectorRuns::Look>& looks = screen.Finish();
  ASSERT_EQ(looks.size(), 3u);
  for (std::size_t run = 0; run < looks.size(); ++run) {
    SCOPED_TRACE("selector run " + std::to_string(run));
    const ScreenWhileSelectorRuns::Look& look = looks[run];
    const ScreenRect whole{0, 0, look.screen.width, look.screen.height};
    EXPECT_TRUE(platform::testing::SavePng(
        look.screen,
        platform::testing::ScreenshotPath("browser-screen-during-selector-" + std::to_string(run) + ".png")));
    EXPECT_TRUE(std::ranges::none_of(look.windows, IsToolTip)) << "a tooltip is still shown";
    EXPECT_TRUE(Crop(look.screen, whole, button) != *pressed) << "the search button still looks pressed";
    if (run == 0) continue;  // the first search found an empty list and asked nothing
    EXPECT_TRUE(std::ranges::none_of(look.windows, [&](const ShownWindow& window) {
      return window.id == answerer.answered[run - 1];
    })) << "the answered box is still shown";
    EXPECT_FALSE(platform::testing::HasContent(Crop(look.screen, whole, rows)))
        << "the list still shows rows, or a box over them";
  }
}

}  // namespace
}  // namespace browser::testing
