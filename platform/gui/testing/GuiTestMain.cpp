// main() of the GUI test programs: GoogleTest inside a started wx application.
#include "platform/gui/Profile.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/testing/TemporaryFolder.h"
#include "platform/testing/WaitUntil.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace platform::gui::testing {
namespace {

class GuiTestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

// Ends a modal loop that outlived its test action: the dialogs that were modal when the
// action ran, if they still are.
class ModalWatchdog : public wxTimer {
 public:
  void Watch() {
    watched.clear();
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<wxDialog*>(window);
      if (dialog && dialog->IsModal()) watched.emplace_back(dialog);
    }
    StartOnce(10000);
  }

  void Notify() override {
    for (wxWeakRef<wxDialog>& dialog : watched) {
      if (dialog && dialog->IsModal()) {
        ADD_FAILURE() << "a modal dialog was still running 10 s after the test's action";
        dialog->EndModal(wxID_ABORT);
      }
    }
    watched.clear();
  }

 private:
  std::vector<wxWeakRef<wxDialog>> watched;
};

ModalWatchdog* watchdog = nullptr;

// Waits until the X server has carried out every request sent so far, then delivers every
// event it sent back. A loaded machine only makes this take longer: a move seen half-way
// (an older configure event handled, the newer one still on its way) is not left for the
// test to read.
// A few rounds cover the requests that handling those events makes; a window that keeps
// asking for more (an animation) cannot hold a test here.
void Settle() {
  Display* display = wxGetX11Display();
  for (int round = 0; round < 3; ++round) {
    if (display) XSync(display, False);
    wxTheApp->ProcessPendingEvents();
    if (!wxTheApp->Pending() && !wxTheApp->HasPendingEvents()) return;
    wxYield();
  }
}

}  // namespace

void ProcessEvents(int milliseconds) {
  wxStopWatch clock;
  do {
    wxTheApp->ProcessPendingEvents();
    wxYield();
    wxMilliSleep(2);
  } while (clock.Time() < milliseconds);
  Settle();
}

bool WaitFor(const std::function<bool()>& done, int timeoutMilliseconds) {
  return platform::testing::WaitUntil(done, timeoutMilliseconds, [] { ProcessEvents(5); });
}

void WhileModal(std::function<void()> action) {
  wxTheApp->CallAfter([action = std::move(action)] {
    action();
    if (watchdog) watchdog->Watch();
  });
}

bool ClickButton(wxWindow& window, int id) {
  auto* button = dynamic_cast<wxButton*>(window.FindWindow(id));
  if (!button || !button->IsEnabled()) return false;
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
  return true;
}

void PressKey(wxWindow& window, int keyCode) {
  wxWindow* topLevel = wxGetTopLevelParent(&window);
  wxKeyEvent key(wxEVT_CHAR_HOOK);
  key.m_keyCode = keyCode;
  key.SetEventObject(topLevel);
  topLevel->GetEventHandler()->ProcessEvent(key);
}

}  // namespace platform::gui::testing

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Test discovery runs at build time, where there may be no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  const platform::testing::TemporaryFolder folder("cindral-gui");
  setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
  // Texts inside are UTF-8: the same character set for every test machine, numbers as in C.
  setenv("LC_ALL", "C.UTF-8", 1);
  // No accessibility bus under Xvfb: looking for it costs most of a second per test program.
  setenv("NO_AT_BRIDGE", "1", 0);

  wxApp::SetInstance(new platform::gui::testing::GuiTestApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "GUI tests need a display (run them under xvfb-run -a)\n");
    return 2;
  }
  int result = 0;
  {
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    platform::gui::testing::ModalWatchdog watchdog;
    platform::gui::testing::watchdog = &watchdog;
    platform::gui::OpenApplicationProfile("CindralTest", "gui-tests");
    result = RUN_ALL_TESTS();
    platform::gui::CloseProfile();
    platform::gui::testing::watchdog = nullptr;
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
