// Every dialog of the system on a laptop's screen of 1366 x 768 at 96 dpi: opened at its
// template size, with room for a desktop's title bar and borders, it lies on the screen, GTK
// needs no more room for any label, value or button than the dialog gives it, and it draws each
// text in the font that its control has. A screenshot of each is saved in the build folder.
// The checker's dialog and the selector's stand-in, which the browser starts, are in the table
// too; the checker also with each of its results in place of its explanation, once its check
// button was pressed with the live catalogue server and with settings that reach no server.
// The main dialog and the checker open within the screen, with room for their frames, also
// where a placement stored on a larger screen would have them.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <string>

#include "browser/gui/BrowserResources.h"
#include "browser/gui/CAboutDlg.h"
#include "browser/gui/CcindralVelkDlg.h"
#include "browser/gui/DlgDetail.h"
#include "browser/gui/Dlg_0_option.h"
#include "browser/gui/Dlg_ListHeader.h"
#include "browser/gui/Dlg_stopDB.h"
#include "browser/gui/OptionPages.h"
#include "browser/tests/gui/DetailFixture.h"
#include "browser/tests/gui/MainDialogFixture.h"
#include "checker/CheckerResources.h"
#include "checker/CindralCheckerDlg.h"
#include "lumo/foundation/WindowPlacement.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/FindControl.h"
#include "platform/gui/Profile.h"
#include "platform/gui/ScreenRoom.h"
#include "platform/gui/testing/ToolkitText.h"
#include "platform/gui/testing/WindowInput.h"
#include "platform/gui/testing/WindowScreenshot.h"
#include "platform/gui/testing/XTestInput.h"
#include "platform/selector/SelectorDialog.h"
#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/ScreenPixels.h"

namespace browser::testing {
namespace {

namespace gui_testing = platform::gui::testing;

using platform::gui::kTypicalFrame;

const wxSize kLaptopScreen(1366, 768);
// The smallest size that a text is drawn in to fit its control.
constexpr double kSmallestPoints = 9;

using Inspect = std::function<void(wxTopLevelWindow& dialog, const std::string& name)>;

class DialogFit : public MainDialogTestOn<DetailDialogTest> {
 protected:
  // Waits until `dialog` is on the screen and what the screen shows of it is steady, then
  // checks it.
  static void ExpectFits(wxTopLevelWindow& dialog, const std::string& name) {
    ASSERT_TRUE(gui_testing::WaitFor([&] { return gui_testing::IsOnScreen(dialog); })) << name;
    const wxRect outer = dialog.GetScreenRect();
    ASSERT_TRUE(platform::testing::WaitForSteadyPicture(
        wxGetX11Display(), {outer.x, outer.y, outer.width, outer.height},
        [](const platform::testing::Picture& picture) { return platform::testing::HasContent(picture); },
        10000, [] { gui_testing::ProcessEvents(50); }))
        << name << " never showed a steady picture";
    std::printf("%s: %d x %d\n", name.c_str(), outer.width, outer.height);
    EXPECT_LE(outer.width + kTypicalFrame.x, kLaptopScreen.x) << name;
    EXPECT_LE(outer.height + kTypicalFrame.y, kLaptopScreen.y) << name;
    EXPECT_TRUE(wxDisplay(&dialog).GetGeometry().Contains(outer)) << name << " is not wholly on the screen";
    ExpectRoomForEveryControl(dialog, wxRect(dialog.ClientToScreen(wxPoint(0, 0)), dialog.GetClientSize()),
                              name);
    EXPECT_TRUE(gui_testing::SaveScreenshot(dialog, "dialog-fit-" + name + ".png")) << name;
  }

  // Each shown control lies where the dialog shows it whole (within every window around it),
  // and GTK needs no more room than the control has for its text and padding: for a label, a
  // button, a check box or a radio button with room for one line, for a one-line edit's
  // height and its value.
  static void ExpectRoomForEveryControl(wxWindow& parent, const wxRect& shownArea, const std::string& name) {
    for (wxWindow* control : parent.GetChildren()) {
      if (!control->IsShown() || control->IsTopLevel()) continue;
      const std::string where = name + ": " +
                                wxString(control->GetClassInfo()->GetClassName()).utf8_string() + " \"" +
                                control->GetLabel().utf8_string() + "\"";
      const wxRect rect = control->GetScreenRect();
      // A picture may be cut, as the checker's band is by design; a page is only the ground.
      if (!dynamic_cast<wxStaticBitmap*>(control) && !dynamic_cast<wxPanel*>(control)) {
        EXPECT_TRUE(shownArea.Contains(rect))
            << where << " at " << Text(rect) << " outside " << Text(shownArea);
      }
      const wxSize room = control->GetSize();
      const wxSize needed = control->GetBestSize();
      const auto* edit = dynamic_cast<wxTextCtrl*>(control);
      if (edit && !edit->IsMultiLine()) {
        EXPECT_LE(needed.y, room.y) << where;
        EXPECT_LE(edit->GetTextExtent(edit->GetValue()).x, room.x - 4)
            << where << " value " << edit->GetValue();
      }
      // The code's rule: room for one line is less than twice a line's height.
      const bool oneLine = room.y < 2 * control->GetCharHeight();
      auto* label = dynamic_cast<wxStaticText*>(control);
      if (dynamic_cast<wxButton*>(control) || dynamic_cast<wxCheckBox*>(control) ||
          dynamic_cast<wxRadioButton*>(control) || label) {
        EXPECT_EQ(gui_testing::ToolkitFont(*control),
                  control->GetFont().GetNativeFontInfoDesc().utf8_string())
            << where << " is drawn in another font than its own";
        EXPECT_GE(control->GetFont().GetFractionalPointSize(), kSmallestPoints) << where;
        // A label's text as the toolkit wraps it at the label's width; a label's own best size
        // is its size.
        if (label) {
          EXPECT_LE(gui_testing::WrappedTextHeight(*label) - RoomThatMayGo(*control), room.y) << where;
          if (oneLine) {
            EXPECT_LE(label->GetTextExtent(label->GetLabel()).x, room.x) << where;
          }
        } else if (oneLine) {
          EXPECT_LE(needed.x, room.x) << where;
          EXPECT_LE(needed.y - RoomThatMayGo(*control), room.y) << where;
        }
      }
      if (!dynamic_cast<wxListCtrl*>(control)) {
        ExpectRoomForEveryControl(*control, shownArea.Intersect(control->GetScreenRect()), name);
      }
    }
  }

  // A text drawn at the smallest size, which fits no smaller, may lose the room that its line
  // keeps beyond the em of its letters.
  static int RoomThatMayGo(const wxWindow& control) {
    const double points = control.GetFont().GetFractionalPointSize();
    if (points > kSmallestPoints) return 0;
    return control.GetCharHeight() -
           platform::gui::TemplateBaseUnits(points, platform::gui::TextDotsPerInch()).y;
  }

  static std::string Text(const wxRect& rect) {
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
           std::to_string(rect.height);
  }

  // The checker once its check button was pressed and `result` is shown, with the catalogue
  // server's settings or with `settings` written to a file of their own.
  void RunCheck(const Inspect& inspect, const std::string& name, const char* result,
                const std::string& settings = {}) {
    platform::testing::ScopedEnvironment environment;
    if (!settings.empty()) {
      WriteBytes(WorkFile("connection.ini"), settings);
      environment.Set("CINDRAL_DB_SETTINGS", WorkFile("connection.ini").c_str());
    }
    checker::RegisterCheckerTemplates();
    CCindralCheckerDlg dialog;
    RunModal(dialog, name, [&](wxTopLevelWindow& shown, const std::string& name) {
      auto& message = platform::gui::FindControl<wxStaticText>(shown, checker::IDC_MESSAGE);
      ASSERT_TRUE(gui_testing::WaitFor([&] { return gui_testing::IsOnScreen(shown); })) << name;
      gui_testing::Click(platform::gui::FindControl<wxButton>(shown, checker::IDC_CHECK));
      MovePointerAway();
      ASSERT_TRUE(gui_testing::WaitFor([&] { return message.GetLabel() == wxString::FromUTF8(result); }))
          << name << ": " << message.GetLabel();
      inspect(shown, name);
    });
  }

  // Rests the pointer in the screen's lower right corner, where no dialog lies, so that no
  // control under it shows a tooltip in the screenshots.
  static void MovePointerAway() {
    gui_testing::XTestInput().MoveTo(kLaptopScreen.x - 1, kLaptopScreen.y - 1);
  }

  // Stores the placement of "Dialog:102", the name of the main dialog and of the checker's.
  static void StorePlacement(int left, int top, int width, int height) {
    lumo::mfc::WindowPlacement placement{};
    placement.length = sizeof(placement);
    placement.showCmd = platform::gui::kShowNormal;
    placement.ptMinPosition = placement.ptMaxPosition = {-1, -1};
    placement.rcNormalPosition = {left, top, left + width, top + height};
    ASSERT_TRUE(lumo::mfc::WriteWindowPlacement("Dialog:102", placement));
  }

  // ExpectFits, and `dialog` leaves room on the work area for its frame.
  static void ExpectFitsWithItsFrame(wxTopLevelWindow& dialog, const std::string& name) {
    ExpectFits(dialog, name);
    const wxRect framed(dialog.GetScreenPosition(), dialog.GetSize() + kTypicalFrame);
    EXPECT_TRUE(wxDisplay(&dialog).GetClientArea().Contains(framed))
        << name << " at " << Text(dialog.GetScreenRect()) << " leaves no room for its frame";
  }

  // Runs a modal dialog with `inspect` inside its loop, then closes it.
  template <typename Dialog>
  static void RunModal(Dialog& dialog, const std::string& name, const Inspect& inspect) {
    gui_testing::WhileModal([&] {
      inspect(dialog, name);
      dialog.EndDialog(wxID_CANCEL);
    });
    dialog.DoModal();
  }
};

TEST_F(DialogFit, EveryDialogFitsALaptopScreenWithEveryTextReadable) {
  const struct {
    const char* name;
    std::function<void(const Inspect&)> open;
  } dialogs[] = {
      {"main",
       [&](const Inspect& inspect) {
         RunDialog({}, [&](CcindralVelkDlg& dialog) { inspect(dialog, "main"); });
       }},
      // Every placement that an earlier version stored holds the main dialog at least 1378
      // pixels wide, its smallest size then.
      {"main-stored-larger",
       [&](const Inspect&) {
         StorePlacement(40, 30, 1500, 900);
         wxRect opened;
         RunDialog({}, [&](CcindralVelkDlg& dialog) {
           ExpectFitsWithItsFrame(dialog, "main-stored-larger");
           opened = dialog.GetRect();
         });
         EXPECT_EQ(platform::gui::GetProfileString("WindowPlacement", "Dialog:102", ""),
                   "flags(1),showCmd(0),ptMin(-1,-1),ptMax(-1,-1),rcNormal(" +
                       std::to_string(opened.GetLeft()) + "," + std::to_string(opened.GetRight() + 1) + "," +
                       std::to_string(opened.GetTop()) + "," + std::to_string(opened.GetBottom() + 1) + ")")
             << "stored as it opened";
       }},
      {"detail",
       [&](const Inspect& inspect) {
         DlgDetail dialog;
         dialog.toolItem = FetchRow(kQuoteTool);
         RunModal(dialog, "detail", [&](wxTopLevelWindow& shown, const std::string& name) {
           auto& list = platform::gui::FindControl<wxListCtrl>(shown, DlgDetail::kConditionList);
           ASSERT_TRUE(gui_testing::WaitFor(
               [&] { return list.GetItemCount() > 0 && list.GetItemText(0).utf8_string() != kLoading; }));
           inspect(shown, name);
         });
       }},
      {"options",
       [&](const Inspect& inspect) {
         Dlg_0_option dialog(nullptr, work.Path().string());
         RunModal(dialog, "options", [&](wxTopLevelWindow& shown, const std::string& name) {
           auto& tab = platform::gui::FindControl<wxNotebook>(shown, Dlg_0_option::kTab);
           wxWindow* const pages[] = {dialog.FormPage(), dialog.DataPage(), dialog.UrlPage()};
           ASSERT_EQ(tab.GetPageCount(), std::size(pages));
           for (std::size_t page = 0; page < tab.GetPageCount(); ++page) {
             tab.SetSelection(page);
             ASSERT_TRUE(gui_testing::WaitFor([&] { return pages[page]->IsShownOnScreen(); })) << page;
             inspect(shown, name + "-" + std::to_string(page + 1));
           }
         });
       }},
      {"list-header",
       [&](const Inspect& inspect) {
         Dlg_ListHeader dialog(nullptr, WorkFile("cindralHeader.txt"));
         RunModal(dialog, "list-header", inspect);
       }},
      {"progress",
       [&](const Inspect& inspect) {
         Dlg_stopDB dialog(nullptr);
         ASSERT_TRUE(dialog.Create(IDD_STOPDB, nullptr));
         dialog.progressText->SetLabel("600/644");
         dialog.Show();
         inspect(dialog, "progress");
         dialog.DestroyWindow();
       }},
      {"about",
       [&](const Inspect& inspect) {
         CAboutDlg dialog(nullptr);
         RunModal(dialog, "about", inspect);
       }},
      {"checker",
       [&](const Inspect& inspect) {
         checker::RegisterCheckerTemplates();
         CCindralCheckerDlg dialog;
         RunModal(dialog, "checker", inspect);
       }},
      {"checker-connected",
       [&](const Inspect& inspect) {
         RunCheck(inspect, "checker-connected", CCindralCheckerDlg::kConnectedText);
       }},
      {"checker-not-connected",
       [&](const Inspect& inspect) {
         RunCheck(inspect, "checker-not-connected", CCindralCheckerDlg::kNotConnectedText,
                  "this is not a settings file\n");
       }},
      // A larger screen had room for the checker lower right.
      {"checker-stored-lower-right",
       [&](const Inspect&) {
         StorePlacement(1200, 650, 381, 219);
         CCindralCheckerDlg dialog;
         RunModal(dialog, "checker-stored-lower-right", ExpectFitsWithItsFrame);
       }},
      {"selector",
       [&](const Inspect& inspect) {
         platform::selector::SelectorDialog dialog(nullptr,
                                                   {{1, "アサヒナ工具製作所"}, {3, "東雲ツーリング"}});
         gui_testing::WhileModal([&] {
           inspect(dialog, "selector");
           dialog.EndModal(wxID_CANCEL);
         });
         dialog.ShowModal();
       }},
  };
  MovePointerAway();
  for (const auto& dialog : dialogs) {
    SCOPED_TRACE(dialog.name);
    dialog.open(ExpectFits);
  }
}

}  // namespace
}  // namespace browser::testing
