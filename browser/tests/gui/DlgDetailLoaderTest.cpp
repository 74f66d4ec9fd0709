// The detail dialog's condition loader against the live sample catalogue: a catalogue that
// cannot be reached, and closing the dialog while the loader waits inside the server.
#include "browser/gui/DlgDetail.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/timer.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "browser/tests/gui/ConditionTableLock.h"
#include "browser/tests/gui/DetailFixture.h"

namespace browser::testing {
namespace {

using Clock = std::chrono::steady_clock;

TEST_F(DetailDialogTest, ACatalogueThatCannotBeReachedShowsTheFailureLine) {
  DlgDetail dialog;
  dialog.toolItem = FetchRow(kQuoteTool);
  CindralLib::DBConnectionSettings unreachable = live_;
  unreachable.server = "127.0.0.1,1";  // nothing listens on port 1
  UseSettings(unreachable);
  RunModal(dialog, [&] {
    ASSERT_TRUE(gui_testing::WaitFor([&] { return Lines(dialog).at(0).at(0) != kLoading; }));
    EXPECT_EQ(Lines(dialog),
              (std::vector<std::vector<std::string>>{{"読み込みに失敗しました。", "", "", ""}}));
    EXPECT_EQ(CurrentCondition(dialog), "");
    EXPECT_TRUE(List(dialog).IsShown());
    // No condition can be chosen.
    ClickAt(dialog, LinePoint(dialog, 0));
    EXPECT_EQ(CurrentCondition(dialog), "");
    PressButton(dialog, wxID_OK);
  });
  EXPECT_EQ(dialog.chosenCondition, ConditionListRow{});
}

// What the dialog looked like while it waited for the loader.
struct WaitSample {
  bool shown = false;
  std::vector<std::vector<std::string>> lines;
};

TEST_F(DetailDialogTest, ClosingWhileTheLoaderWaitsInTheServerEndsOnlyAfterTheCallReturns) {
  enum class Close { OkButton, CancelButton, EscapeKey, CloseBox };
  const struct {
    Close how;
    int result;
  } cases[] = {
      {Close::OkButton, wxID_OK},
      {Close::CancelButton, wxID_CANCEL},
      {Close::EscapeKey, wxID_CANCEL},
      {Close::CloseBox, wxID_CANCEL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.how));
    ConditionTableLock lock;
    if (!lock.Held()) GTEST_SKIP() << "cannot lock a condition table of the catalogue as its owner";
    DlgDetail dialog;
    dialog.toolItem = FetchRow(kFeedOnly);
    int paints = 0;
    dialog.Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
      ++paints;
      event.Skip();
    });
    std::vector<WaitSample> samples;
    wxTimer ticker;
    ticker.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      samples.push_back({dialog.IsShown(), Lines(dialog)});
      dialog.Refresh();
    });
    Clock::time_point released;
    std::thread releaser;
    int paintsBeforeClose = 0;

    const int result = RunModal(dialog, [&] {
      // The loader's condition query now waits for the lock.
      ASSERT_TRUE(gui_testing::WaitFor([&] { return lock.Waiters() == 1; }));
      paintsBeforeClose = paints;
      ticker.Start(50);
      releaser = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        released = Clock::now();
        lock.Release();
      });
      // The close request is left in the X server's queue: the dialog's own loop takes it.
      platform::testing::XInput sender = gui_testing::SendOnlyInput();
      switch (c.how) {
        case Close::OkButton:
        case Close::CancelButton:
          MoveTo(dialog, Middle(*dialog.FindWindow(c.how == Close::OkButton ? wxID_OK : wxID_CANCEL)));
          sender.Click(1);
          break;
        case Close::EscapeKey:
          sender.Tap(XK_Escape);
          break;
        case Close::CloseBox:
          dialog.CallAfter([&] { dialog.Close(); });
          break;
      }
    });
    const Clock::time_point closed = Clock::now();
    ticker.Stop();
    releaser.join();

    EXPECT_EQ(result, c.result);
    EXPECT_EQ(dialog.conditionTaken, c.how == Close::OkButton);
    EXPECT_GT(closed, released);
    // It kept painting while it waited, and the list was never filled.
    EXPECT_GT(paints, paintsBeforeClose);
    ASSERT_GE(samples.size(), 10u);
    for (const WaitSample& sample : samples) {
      EXPECT_TRUE(sample.shown);
      EXPECT_EQ(sample.lines, (std::vector<std::vector<std::string>>{{kLoading, "", "", ""}}));
    }
  }
}

}  // namespace
}  // namespace browser::testing
