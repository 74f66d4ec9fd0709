#pragma once
// The detail dialog on rows of the live sample catalogue, with real X input.

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browser/gui/DlgDetail.h"
#include "browser/model/ToolRows.h"
#include "dbaccess/CindralDBAccess.h"
#include "dbaccess/testing/LiveCatalogue.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/HandledEvents.h"
#include "platform/gui/testing/WindowScreenshot.h"
#include "platform/gui/testing/XTestInput.h"

namespace browser::testing {

namespace gui_testing = platform::gui::testing;
using gui_testing::HandledEvents;
using gui_testing::SaveScreenshot;
using gui_testing::XTestInput;

// Sample tools that the tests know by heart.
inline constexpr const char* kQuoteTool = "BW-1/4'-EM4";    // conditions in carbon and stainless steel
inline constexpr const char* kNoConditions = "BW-HM-NULL";  // no conditions at all
inline constexpr const char* kFeedOnly = "BW-FEED-ONLY";    // feed 0 and 1200 without spindle speed

inline const std::string kLoading = "読み込み中です…";
inline const std::string kNoCondition = "登録されている切削情報がありません。";

class DetailDialogTest : public CindralLib::testing::LiveCatalogue {
 protected:
  // The list row of the sample tool `id`, as the main dialog makes it.
  static ToolListItem FetchRow(const std::string& id) {
    CindralLib::CCindralDBAccess db;
    EXPECT_EQ(db.Connect(), 0);
    std::string quoted;
    for (char c : id) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    CindralLib::ToolList tools;
    EXPECT_EQ(db.SearchTools("", "where TOOL_ATTRIBUTE.ID = '" + quoted + "'", tools), 0);
    CindralLib::MakerMap makers;
    EXPECT_EQ(db.GetMakerList(makers), 0);
    if (tools.size() != 1) {
      ADD_FAILURE() << "no sample tool " << id;
      return {};
    }
    return MakeToolListItem(tools.front(), "", makers, std::time(nullptr));
  }

  // Runs `dialog` modally with `action` inside its modal loop; the result of DoModal. The
  // action starts once the dialog was painted and has seen the pointer in its top left corner,
  // away from every control.
  int RunModal(DlgDetail& dialog, std::function<void()> action) {
    auto painted = std::make_shared<bool>(false);
    dialog.Bind(wxEVT_PAINT, [painted](wxPaintEvent& event) {
      *painted = true;
      event.Skip();
    });
    gui_testing::WhileModal([this, &dialog, painted, action = std::move(action)] {
      ASSERT_TRUE(gui_testing::WaitFor([&] { return dialog.IsShownOnScreen() && *painted; }));
      // From outside, so that the pointer moves even where the last test's dialog left it. GTK
      // may drop the first pointer event after a window appears: then once more.
      bool seen = false;
      for (int attempt = 0; attempt < 3 && !seen; ++attempt) {
        input.MoveTo(dialog.GetScreenPosition() - wxPoint(20, 20));
        seen = MoveOver(dialog, dialog.GetScreenPosition() + wxPoint(4, 4), 3000);
      }
      ASSERT_TRUE(seen) << "the dialog never saw the pointer";
      action();
    });
    return dialog.DoModal();
  }

  static wxListCtrl& List(DlgDetail& dialog) {
    return *dynamic_cast<wxListCtrl*>(dialog.FindWindow(DlgDetail::kConditionList));
  }
  static std::string Text(DlgDetail& dialog, int id) {
    wxWindow* window = dialog.FindWindow(id);
    if (auto* edit = dynamic_cast<wxTextCtrl*>(window)) return edit->GetValue().utf8_string();
    return window ? window->GetLabel().utf8_string() : std::string("<no control>");
  }
  static std::string CurrentCondition(DlgDetail& dialog) {
    return Text(dialog, DlgDetail::kCurrentCondition);
  }

  // The list's lines, each as its four column texts.
  static std::vector<std::vector<std::string>> Lines(DlgDetail& dialog) {
    wxListCtrl& list = List(dialog);
    std::vector<std::vector<std::string>> lines;
    for (long line = 0; line < list.GetItemCount(); ++line) {
      std::vector<std::string> texts;
      for (int column = 0; column < list.GetColumnCount(); ++column) {
        texts.push_back(list.GetItemText(line, column).utf8_string());
      }
      lines.push_back(texts);
    }
    return lines;
  }

  // Waits until the loader's work shows: the list hidden, or `lines` lines that are not the
  // loading line.
  static bool WaitForConditions(DlgDetail& dialog, int lines) {
    return gui_testing::WaitFor([&] {
      wxListCtrl& list = List(dialog);
      if (!list.IsShown()) return true;
      return list.GetItemCount() == lines && list.GetItemText(0).utf8_string() != kLoading;
    });
  }

  // The screen point at the middle of the list line `line`.
  static wxPoint LinePoint(DlgDetail& dialog, long line) {
    wxListCtrl& list = List(dialog);
    wxRect rect;
    list.GetItemRect(line, rect);
    return list.ClientToScreen(wxPoint(rect.x + 40, rect.y + rect.height / 2));
  }

  static wxPoint Middle(wxWindow& window) {
    const wxRect rect = window.GetScreenRect();
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
  }

  // The pointer to `screen` over `dialog`, which first comes to the top: the GUI tests of the
  // suite share one display, and another program's window may lie over it.
  void MoveTo(wxWindow& dialog, const wxPoint& screen) {
    dialog.Raise();
    gui_testing::ProcessEvents();
    input.MoveTo(screen);
  }
  void ClickAt(wxWindow& dialog, const wxPoint& screen) {
    MoveTo(dialog, screen);
    input.Click(1);
  }
  // The pointer to `screen`; true once the dialog has handled the move.
  bool MoveOver(DlgDetail& dialog, const wxPoint& screen, int timeoutMilliseconds = 10000) {
    dialog.Raise();
    gui_testing::ProcessEvents();  // what earlier moves sent is handled before the count begins
    // An edit tells of the pointer's entry, not of its moves.
    const HandledEvents<wxMouseEvent> moves(dialog, {wxEVT_MOTION, wxEVT_ENTER_WINDOW}, dialog, true);
    input.MoveTo(screen);
    return moves.WaitForMoreThan(0, timeoutMilliseconds);
  }
  // Clicks the condition list at `screen`; true once the dialog has handled the click.
  bool ClickList(DlgDetail& dialog, const wxPoint& screen) {
    const HandledEvents<wxMouseEvent> clicks(*List(dialog).GetMainWindowOfCompositeControl(), {wxEVT_LEFT_UP},
                                             dialog);
    ClickAt(dialog, screen);
    return clicks.WaitForMoreThan(0);
  }
  // Clicks the button `id` with the pointer. OK and Cancel end the modal loop; for any other
  // button, true once the dialog has handled the click.
  bool PressButton(DlgDetail& dialog, int id) {
    const HandledEvents<wxCommandEvent> clicks(dialog, {wxEVT_BUTTON}, dialog);
    ClickAt(dialog, Middle(*dialog.FindWindow(id)));
    return id == wxID_OK || id == wxID_CANCEL || clicks.WaitForMoreThan(0);
  }

  void SetUp() override {
    LiveCatalogue::SetUp();
    if (IsSkipped()) return;
    if (!input.Available()) GTEST_SKIP() << "the X server has no XTest extension";
  }

  XTestInput input;
};

}  // namespace browser::testing
