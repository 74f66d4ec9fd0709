// The search road of the main dialog against the catalogue server, with the selector stand-in
// answering from its condition files and the message boxes answered by script.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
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
#include "dbaccess/CindralDBAccess.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/testing/WindowInput.h"
#include "platform/gui/testing/WindowScreenshot.h"
#include "platform/gui/testing/XTestInput.h"
#include "platform/text/CodePage.h"

namespace browser::testing {
namespace {

using platform::gui::MessageAnswer;
using platform::gui::MessageBoxRecord;
using platform::gui::ScriptedMessageResponder;
namespace gui_testing = platform::gui::testing;
using gui_testing::ClickAt;
using gui_testing::IsOnScreen;
using gui_testing::SaveScreenshot;

// 25 tools of diameter 2, and the one more of the same diameter.
const std::string kTwentyFive =
    "where TOOL_ATTRIBUTE.ID in (select ID from TOOL_PARAMETER where DIA = 2 order by ID limit 25) ";
const std::string kTwentySix =
    "where TOOL_ATTRIBUTE.ID in (select ID from TOOL_PARAMETER where DIA = 2 order by ID limit 26) ";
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

  static std::vector<std::string> Texts(const ScriptedMessageResponder& answers) {
    std::vector<std::string> texts;
    for (const MessageBoxRecord& box : answers.Shown()) texts.push_back(box.text);
    return texts;
  }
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

TEST_F(SearchRoadTest, OneMoreThanTheLimitAsksAndNoFetchesThemAllInPagesOfTen) {
  SelectorAnswers({kTwentySix});
  ScriptedMessageResponder answers({MessageAnswer::No});
  ProgressWatcher progress;
  RunDialog({}, [&](CcindralVelkDlg& dialog) {
    Search(dialog);
    EXPECT_EQ(RowIds(dialog).size(), 26u);
  });
  EXPECT_EQ(Texts(answers), std::vector<std::string>{
                                "検索条件にあった工具数が25を超えました。\n条件を変えて再検索しますか?"});
  EXPECT_EQ(answers.Shown().at(0).buttons, platform::gui::MessageButtons::YesNo);
  EXPECT_EQ(answers.Shown().at(0).icon, platform::gui::MessageIcon::Question);
  EXPECT_EQ(progress.texts, (std::vector<std::string>{"0/26", "10/26", "20/26"}));
}

TEST_F(SearchRoadTest, YesToTheLimitQuestionRunsTheSelectorAgain) {
  SelectorAnswers({kTwentySix, kTen});
  ScriptedMessageResponder answers({MessageAnswer::Yes});
  RunDialog({}, [&](CcindralVelkDlg& dialog) {
    Search(dialog);
    EXPECT_EQ(RowIds(dialog).size(), 10u);
  });
  EXPECT_EQ(answers.Shown().size(), 1u);
}

TEST_F(SearchRoadTest, ACountOfZeroAnsweredNoShowsTheProgressForNoPageAndAddsNoRow) {
  SelectorAnswers({"where TOOL_ATTRIBUTE.ID = 'none' "});
  ScriptedMessageResponder answers({MessageAnswer::No});
  ProgressWatcher progress;
  RunDialog({}, [&](CcindralVelkDlg& dialog) {
    Search(dialog);
    EXPECT_TRUE(dialog.ToolItems().empty());
  });
  EXPECT_EQ(Texts(answers), std::vector<std::string>{"適合工具が0件です。\n\n再検索しますか？"});
  EXPECT_TRUE(progress.shown);
  EXPECT_TRUE(progress.texts.empty());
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

TEST_F(SearchRoadTest, NoToTheClearingQuestionAppendsAndTheMakerFileIsWrittenOncePerRun) {
  SelectorAnswers({kTen});
  ScriptedMessageResponder answers({MessageAnswer::No, MessageAnswer::Yes});
  RunDialog({}, [&](CcindralVelkDlg& dialog) {
    Search(dialog);
    const std::vector<std::string> first = RowIds(dialog);
    ASSERT_EQ(first.size(), 10u);
    // CP932, CR LF, ascending numbers, "株式会社" removed; the renamed maker's later row.
    EXPECT_EQ(
        ReadBytes(WorkFile("maker.txt")),
        platform::text::Utf8ToCp932("1:アサヒナ工具製作所\r\n2:ミカゲ精密工業\r\n3:東雲ツーリング\r\n"
                                    "4:コヅエ超硬\r\n5:ハヤセ\r\n6:ノールランドカッターズ\r\n"
                                    "7:ユキムラ刃物\r\n8:キリフダ\r\n9:ブライトウォーター・ツーリング\r\n"));
    std::filesystem::remove(WorkFile("maker.txt"));
    dialog.ToolList()->CheckItem(3, true);

    Search(dialog);  // No: appended behind the old rows, which keep their check marks
    std::vector<std::string> twice = first;
    twice.insert(twice.end(), first.begin(), first.end());
    EXPECT_EQ(RowIds(dialog), twice);
    EXPECT_TRUE(dialog.ToolItems()[3].checked);
    EXPECT_FALSE(std::filesystem::exists(WorkFile("maker.txt")));

    Search(dialog);  // Yes: the list starts anew
    EXPECT_EQ(RowIds(dialog), first);
  });
  EXPECT_EQ(Texts(answers), (std::vector<std::string>{"リスト上の工具データを初期化しますか？",
                                                      "リスト上の工具データを初期化しますか？"}));
}

TEST_F(SearchRoadTest, TwoLinesOfSqlTxtAreOneConditionWithTheLeadingBlankKept) {
  // The stand-in copies the file's lines into sql.txt as they stand.
  SelectorAnswers({"where TOOL_PARAMETER.DIA = 2\n and TOOL_ATTRIBUTE.MANUFACTURER = 1 \n"});
  ScriptedMessageResponder answers;
  RunDialog({}, [&](CcindralVelkDlg& dialog) {
    Search(dialog);
    std::vector<std::string> ids = RowIds(dialog);
    std::sort(ids.begin(), ids.end());
    const std::set<std::string> expected =
        ToolsOf("where TOOL_PARAMETER.DIA = 2 and TOOL_ATTRIBUTE.MANUFACTURER = 1 ");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ids, std::vector<std::string>(expected.begin(), expected.end()));
  });
  EXPECT_EQ(ReadBytes(WorkFile("sql.txt")),
            "where TOOL_PARAMETER.DIA = 2\r\n and TOOL_ATTRIBUTE.MANUFACTURER = 1 \r\n");
  EXPECT_TRUE(answers.Shown().empty());
}

TEST_F(SearchRoadTest, AConditionTheServerRejectsIsReportedAndTheSelectorRunsAgain) {
  SelectorAnswers({"where NO_SUCH_COLUMN = 1 ", kTen});
  ScriptedMessageResponder answers({MessageAnswer::Ok});
  RunDialog({}, [&](CcindralVelkDlg& dialog) {
    Search(dialog);
    EXPECT_EQ(RowIds(dialog).size(), 10u);
  });
  EXPECT_EQ(Texts(answers), std::vector<std::string>{"データベース接続エラー:CANNOTCONNECT"});
}

TEST_F(SearchRoadTest, EveryFailureSaysWhatItSaysAndLosesNoRowOfTheList) {
  const std::filesystem::path noServer = WorkFile("no-server.ini");
  WriteBytes(noServer, "driver={PostgreSQL Unicode}\nserver=127.0.0.1,1\nuser=nobody\npassword=nothing\n");
  std::filesystem::permissions(noServer,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const std::string liveSettings = std::getenv("CINDRAL_DB_SETTINGS");
  const std::string path = std::getenv("PATH");

  const struct {
    const char* name;
    std::function<void()> arrange;
    std::vector<std::string> messages;
  } cases[] = {
      {"no server",
       [&] { setenv("CINDRAL_DB_SETTINGS", noServer.c_str(), 1); },
       {"データベース接続エラー:CANNOTCONNECT"}},
      {"no selector",
       [&] {
         std::filesystem::remove(WorkFile("cindral_selector"));
         setenv("PATH", "/nonexistent", 1);
       },
       {"検索条件を選ぶプログラム cindral_selector が見つからないため、検索できません。\n"
        "cindralVelk と同じフォルダーに置いてください。"}},
      {"no sql.txt", [&] { setenv("CINDRAL_SELECTOR_CONDITION", WorkFile("missing.txt").c_str(), 1); }, {}},
      {"empty condition", [&] { SelectorAnswers({""}); }, {}},
  };
  for (const auto& c : cases) {
    SelectorAnswers({kTen});
    c.arrange();
    ScriptedMessageResponder answers({MessageAnswer::No, MessageAnswer::Ok});
    RunDialog({}, [&](CcindralVelkDlg& dialog) {
      dialog.AppendToolsToList({FetchedTool("KEPT", "残る工具", 3)});
      Search(dialog);
      EXPECT_EQ(RowIds(dialog), std::vector<std::string>{"KEPT"}) << c.name;
    });
    std::vector<std::string> expected = {"リスト上の工具データを初期化しますか？"};
    expected.insert(expected.end(), c.messages.begin(), c.messages.end());
    EXPECT_EQ(Texts(answers), expected) << c.name;
    setenv("CINDRAL_DB_SETTINGS", liveSettings.c_str(), 1);
    setenv("PATH", path.c_str(), 1);
    if (!std::filesystem::exists(WorkFile("cindral_selector")))
      std::filesystem::create_symlink(CINDRAL_SELECTOR, WorkFile("cindral_selector"));
  }
}

TEST_F(SearchRoadTest, AMakerFileThatCannotBeWrittenIsTriedAgainAtTheNextSearch) {
  std::filesystem::create_directory(WorkFile("maker.txt"));  // no file can be opened there
  SelectorAnswers({kTen});
  ScriptedMessageResponder answers({MessageAnswer::Yes});
  RunDialog({}, [&](CcindralVelkDlg& dialog) {
    Search(dialog);
    EXPECT_EQ(RowIds(dialog).size(), 10u);
    std::filesystem::remove(WorkFile("maker.txt"));
    Search(dialog);
    EXPECT_EQ(RowIds(dialog).size(), 10u);
  });
  EXPECT_TRUE(std::filesystem::is_regular_file(WorkFile("maker.txt")));
}

}  // namespace
}  // namespace browser::testing
