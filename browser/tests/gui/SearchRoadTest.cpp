// The search road of the main dialog against the catalogue server, with the selector stand-in
// answering from its condition files; the message boxes answered by script, or for real with
// the pointer. Every way the road can go is tested against fakes in browser/tests/model.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/app.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "browser/gui/BrowserResources.h"
#include "browser/gui/CcindralVelkDlg.h"
#include "browser/gui/Dlg_stopDB.h"
#include "browser/gui/ToolListCtrl.h"
#include "browser/tests/gui/MainDialogFixture.h"
#include "browser/tests/gui/PreviewPixels.h"
#include "browser/tests/gui/ShownWindowTypes.h"
#include "dbaccess/CindralDBAccess.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/testing/WindowInput.h"
#include "platform/gui/testing/WindowScreenshot.h"
#include "platform/gui/testing/XTestInput.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/XWindows.h"

namespace browser::testing {
namespace {

using platform::gui::MessageAnswer;
using platform::gui::ScriptedMessageResponder;
namespace gui_testing = platform::gui::testing;
using gui_testing::ClickAt;
using gui_testing::IsOnScreen;
using gui_testing::SaveScreenshot;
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

  // Presses the search button (its click; the road behind it is what these tests look at).
  static void Search(CcindralVelkDlg& dialog) { ASSERT_TRUE(gui_testing::ClickButton(dialog, IDC_SEARCH)); }
};

std::vector<std::string> RowIds(const CcindralVelkDlg& dialog) {
  std::vector<std::string> ids;
  for (const ToolListItem& row : dialog.ToolItems()) ids.push_back(row.tool.ID);
  return ids;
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
                          [&](long row) { return dialog.ToolItems()[row].tool.TYPE != 999; });
    for (const long row : rows) {
      wxRect rect;
      ASSERT_TRUE(list.GetItemRect(row, rect));
      ClickAt(list, rect.x + 60, rect.y + rect.height / 2);
      const int type = dialog.ToolItems()[row].tool.TYPE;
      EXPECT_EQ(BrightPixels(preview).IsEmpty(), type == 999) << "type " << type;
      if (type == 204) {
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
  static void ClickYes(const platform::testing::ScreenRect& box) {
    const wxPoint from = wxGetMousePosition(), yes(box.x + box.width * 3 / 4, box.y + box.height - 14);
    constexpr int kSteps = 10;
    gui_testing::XTestInput input;
    for (int step = 1; step <= kSteps; ++step) input.MoveTo(from + (yes - from) * step / kSteps);
    input.Click(1);
  }

  std::string caption;
};

// What browser_screen_recorder saw at `prefix`.
struct RecordedScreen {
  std::vector<TypedWindow> windows;
  wxImage image;
};

RecordedScreen ReadRecordedScreen(const std::string& prefix) {
  RecordedScreen screen;
  std::ifstream windows(prefix + ".windows");
  screen.windows = ReadWindowLines(windows);
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  if (std::filesystem::exists(prefix + ".png")) screen.image.LoadFile(prefix + ".png", wxBITMAP_TYPE_PNG);
  return screen;
}

// The pixels of `area` (screen pixels) dark enough to be text or a check box's frame.
int DarkPixels(const wxImage& image, const wxRect& area) {
  int dark = 0;
  for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
    for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
      if (image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100) ++dark;
  return dark;
}

// A selector program that first records the screen as `record`0, `record`1 ... (one per run),
// then runs the selector stand-in.
std::string RecordingSelector(const std::string& record) {
  return "#!/bin/sh\n"
         "n=0\n"
         "while [ -e '" +
         record +
         "'$n.windows ]; do n=$((n+1)); done\n"
         "'" BROWSER_SCREEN_RECORDER "' '" +
         record +
         "'$n || exit 1\n"
         "exec '" CINDRAL_SELECTOR "' \"$@\"\n";
}

// While the selector runs, this program is blocked: the screen must show what the search did
// before it started the selector. A selector that first runs browser_screen_recorder sees it.
TEST_F(SearchRoadTest, WhileTheSelectorRunsTheAnsweredBoxesTheTooltipAndTheClearedRowsAreGone) {
  unscripted.reset();  // real boxes, answered with the pointer
  SelectorAnswers({kTen, "where TOOL_ATTRIBUTE.ID = 'none' ", kTen});
  const std::string record = WorkFile("during-selector-");
  std::filesystem::remove(WorkFile("cindral_selector"));
  WriteBytes(WorkFile("cindral_selector"), RecordingSelector(record));
  std::filesystem::permissions(WorkFile("cindral_selector"), std::filesystem::perms::owner_all);
  BoxAnswerer answerer(wxTheApp->GetAppDisplayName().utf8_string());
  wxRect rows;  // where the list's rows were, on the screen
  RunDialog({}, [&](CcindralVelkDlg& dialog) {
    wxWindow& button = *dialog.FindWindow(IDC_SEARCH);
    const wxPoint onButton = button.ClientToScreen(wxPoint(button.GetSize().x / 2, button.GetSize().y / 2));
    gui_testing::BringToFront(dialog);
    gui_testing::XTestInput input;
    // The pointer comes to rest on the search button; once its tooltip shows, a click.
    const auto search = [&] {
      input.MoveTo(onButton - wxPoint(3, 0));
      input.MoveTo(onButton);
      ASSERT_TRUE(gui_testing::WaitFor([] {
        return AnyOfType(ShownWindowTypes(wxGetX11Display()), kToolTipWindowType);
      })) << "the search button's tooltip never showed";
      input.Click(1);
    };
    search();  // into the empty list: no question
    ASSERT_TRUE(gui_testing::WaitFor([&] { return RowIds(dialog).size() == 10u; }));
    ToolListCtrl& list = *dialog.ToolList();
    ASSERT_TRUE(list.GetItemRect(0, rows));
    rows = wxRect(list.ClientToScreen(wxPoint(0, rows.y)),
                  wxSize(list.GetClientSize().x, list.GetClientSize().y - rows.y));

    input.MoveTo(dialog.ClientToScreen(wxPoint(5, 5)));
    search();  // Yes to clearing the list, no tools, Yes to searching again
    ASSERT_TRUE(
        gui_testing::WaitFor([&] { return answerer.answered.size() == 2 && RowIds(dialog).size() == 10u; }));
  });
  ASSERT_EQ(answerer.answered.size(), 2u) << "the clearing question, then the one for no tools";
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE("selector run " + std::to_string(run));
    const std::string prefix = record + std::to_string(run);
    const RecordedScreen screen = ReadRecordedScreen(prefix);
    ASSERT_TRUE(screen.image.IsOk());
    std::filesystem::copy_file(
        prefix + ".png",
        platform::testing::ScreenshotPath("browser-screen-during-selector-" + std::to_string(run) + ".png"),
        std::filesystem::copy_options::overwrite_existing);
    EXPECT_FALSE(AnyOfType(screen.windows, kToolTipWindowType)) << "a tooltip is still shown";
    if (run == 0) continue;  // the first search found an empty list and asked nothing
    EXPECT_TRUE(std::ranges::none_of(screen.windows, [&](const TypedWindow& window) {
      return window.id == answerer.answered[run - 1];
    })) << "the answered box is still shown";
    EXPECT_EQ(DarkPixels(screen.image, rows), 0) << "the list still shows rows, or a box over them";
  }
}

}  // namespace
}  // namespace browser::testing
