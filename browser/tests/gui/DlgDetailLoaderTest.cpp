// The detail dialog's condition loader against the live sample catalogue: a catalogue that
// cannot be reached, and closing the dialog while the loader waits inside the server.
#include "browser/gui/DlgDetail.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/timer.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "browser/tests/gui/ConditionTableLock.h"
#include "browser/tests/gui/DetailFixture.h"
#include "platform/gui/testing/XTestInput.h"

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
    EXPECT_TRUE(SaveScreenshot(dialog, "detail-dialog-load-failure.png"));
    // No condition can be chosen.
    ASSERT_TRUE(ClickList(dialog, LinePoint(dialog, 0)));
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
    // Bound after the dialog's own handlers, these run first: the moment the close request
    // arrives, from OK, Cancel, Esc (which sends Cancel) or the close box.
    int paints = 0;
    int paintsAtClose = -1;
    dialog.Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
      ++paints;
      event.Skip();
    });
    const auto closeRequested = [&](wxEvent& event) {
      if (paintsAtClose < 0) paintsAtClose = paints;
      event.Skip();
    };
    dialog.Bind(wxEVT_BUTTON, closeRequested);
    dialog.Bind(wxEVT_CLOSE_WINDOW, closeRequested);

    // While the dialog waits, a timer looks at it and has it painted again; once it has done
    // so ten times and the dialog has painted since the close request, the lock goes.
    std::mutex mutex;
    std::condition_variable waited;
    bool enoughSeen = false;
    std::vector<WaitSample> samples;
    int ticksWhileClosing = 0;
    wxTimer ticker;
    ticker.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      samples.push_back({dialog.IsShown(), Lines(dialog)});
      dialog.Refresh();
      if (paintsAtClose < 0 || ++ticksWhileClosing < 10 || paints == paintsAtClose) return;
      const std::lock_guard guard(mutex);
      enoughSeen = true;
      waited.notify_all();
    });
    Clock::time_point released;
    std::thread releaser;

    const int result = RunModal(dialog, [&] {
      // The loader's condition query now waits for the lock.
      ASSERT_TRUE(gui_testing::WaitFor([&] { return lock.Waiters() == 1; }));
      ticker.Start(50);
      releaser = std::thread([&] {
        std::unique_lock guard(mutex);
        // The deadline only matters when the dialog stopped serving its events.
        waited.wait_for(guard, std::chrono::seconds(30), [&] { return enoughSeen; });
        released = Clock::now();
        lock.Release();
      });
      // The close request is left to the dialog's own loop: the input is only sent.
      platform::testing::XInput sent = gui_testing::SendOnlyInput();
      switch (c.how) {
        case Close::OkButton:
        case Close::CancelButton:
          MoveTo(dialog, Middle(*dialog.FindWindow(c.how == Close::OkButton ? wxID_OK : wxID_CANCEL)));
          sent.Click(1);
          break;
        case Close::EscapeKey:
          sent.Tap(XK_Escape);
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
    // It kept serving its events and painting while it waited, and the list was never filled.
    EXPECT_GE(ticksWhileClosing, 10);
    EXPECT_GT(paints, paintsAtClose);
    for (const WaitSample& sample : samples) {
      EXPECT_TRUE(sample.shown);
      EXPECT_EQ(sample.lines, (std::vector<std::vector<std::string>>{{kLoading, "", "", ""}}));
    }
  }
}

}  // namespace
}  // namespace browser::testing
