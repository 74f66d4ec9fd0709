/*
 * GUI tests of CxDialog. Each test opens a dialog built from a registered template modally, acts
 * inside its message loop, and checks the result, often through the profile's WindowPlacement
 * entries. The fixture registers the templates once per process and clears three entries before
 * each test, so no test starts with a stored placement. The tests cover the dialog's name, its
 * first size and position, how a stored placement is applied, the order of its opening steps, its
 * font, and which popup-menu items get disabled.
 */
#include "lumo/foundation/CxDialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <string>
#include <vector>

#include "lumo/foundation/WindowPlacement.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Profile.h"
#include "platform/gui/testing/GuiTest.h"

using lumo::mfc::CxDialog;
using platform::gui::ControlKind;
using platform::gui::WindowPlacement;
namespace gui_testing = platform::gui::testing;

namespace {

constexpr unsigned kFixedTemplate = 102;    // no sizing border
constexpr unsigned kSizableTemplate = 103;  // with a sizing border
// dlopen cannot find this name, so the theme library stays unloaded.
constexpr const char* kAbsentTheme = "libcindral-no-such-theme.so.0";

void RegisterTemplates() {
  using platform::gui::ControlTemplate;
  using platform::gui::DialogTemplate;
  // The lambda runs once per process, although SetUp calls this function before every test, so the
  // ids are never registered twice.
  static const bool registered = [] {
    // Sizes are in dialog units of the template font; both templates get the same two controls.
    DialogTemplate fixed("Fixed", 254, 146, "MS Shell Dlg", 9, wxCAPTION);
    DialogTemplate sizable("Sizable", 200, 120, "MS Shell Dlg", 9, wxCAPTION | wxRESIZE_BORDER);
    for (DialogTemplate* dialog : {&fixed, &sizable}) {
      dialog->Add(ControlTemplate(ControlKind::PushButton, wxID_CANCEL, "閉じる", 140, 100, 50, 14))
          .Add(ControlTemplate(ControlKind::StaticText, 1001, "説明の文", 45, 56, 90, 34));
    }
    platform::gui::RegisterDialogTemplate(kFixedTemplate, std::move(fixed));
    platform::gui::RegisterDialogTemplate(kSizableTemplate, std::move(sizable));
    // A template registered by name, which the naming test opens with Create("ABOUT").
    platform::gui::RegisterDialogTemplate("ABOUT",
                                          DialogTemplate("About", 120, 60, "MS Shell Dlg", 9, wxCAPTION));
    return true;
  }();
  (void)registered;
}

// A dialog that records the order of its opening steps.
class RecordingDialog : public CxDialog {
 public:
  explicit RecordingDialog(unsigned templateId = kFixedTemplate,
                           const std::string& theme = lumo::os::DefaultThemeLibrary)
      : CxDialog(templateId, nullptr, theme) {}

  std::vector<std::string> steps;
  bool postInitInModalLoop = false;

  using CxDialog::UpdateMenuItems;

 protected:
  bool OnInitDialog() override {
    CxDialog::OnInitDialog();
    steps.push_back("init");
    return true;
  }
  void OnPostInitDialog() override {
    steps.push_back("post");
    // Records whether the post-init step runs while the modal loop is active.
    postInitInModalLoop = IsModal();
  }
};

// Opens the dialog modally, runs `inside` in its loop and closes it.
void RunModal(CxDialog& dialog, const std::function<void()>& inside) {
  // The callback is set up before DoModal runs the modal loop. It handles pending events first,
  // runs inside, and then closes the dialog with cancel.
  gui_testing::WhileModal([&] {
    gui_testing::ProcessEvents();
    inside();
    dialog.EndDialog(wxID_CANCEL);
  });
  dialog.DoModal();
}

std::string StoredPlacement(const std::string& name) {
  return platform::gui::GetProfileString("WindowPlacement", name, "");
}

// Written through WriteWindowPlacement so that the entry has the real profile layout. The
// rectangle is given as left, top, right, bottom.
void Store(const std::string& name, std::uint32_t showCmd, const wxRect& rect) {
  WindowPlacement placement{};
  placement.length = sizeof placement;
  placement.showCmd = showCmd;
  placement.ptMinPosition = {-1, -1};
  placement.ptMaxPosition = {-1, -1};
  placement.rcNormalPosition = {rect.GetLeft(), rect.GetTop(), rect.GetLeft() + rect.GetWidth(),
                                rect.GetTop() + rect.GetHeight()};
  ASSERT_TRUE(lumo::mfc::WriteWindowPlacement(name, placement));
}

class CxDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTemplates();
    // Clearing these entries makes ReadWindowPlacement fail for them, so each test starts without
    // a stored placement.
    for (const char* name : {"Dialog:102", "Dialog:103", "Dialog:ABOUT"}) {
      platform::gui::WriteProfileString("WindowPlacement", name, "");
    }
  }
};

TEST_F(CxDialogTest, IsNamedAfterItsTemplate) {
  RecordingDialog numbered;
  EXPECT_EQ(numbered.GetDialogName(), "Dialog:102");

  RecordingDialog named(kSizableTemplate);
  // Creating from a named template replaces the number-based name; destroying the window is
  // expected to store a placement under that name.
  ASSERT_TRUE(named.Create("ABOUT", nullptr));
  EXPECT_EQ(named.GetDialogName(), "Dialog:ABOUT");
  named.DestroyWindow();
  EXPECT_FALSE(StoredPlacement("Dialog:ABOUT").empty());
}

TEST_F(CxDialogTest, FirstOpeningIsCentredAtTemplateSizeAndClosingStoresThePlacement) {
  RecordingDialog dialog(kFixedTemplate, kAbsentTheme);  // dialog units of the template font
  wxRect opened;
  wxSize minimum;
  RunModal(dialog, [&] {
    opened = dialog.GetRect();
    minimum = dialog.GetMinSize();
  });
  const wxRect screen = wxDisplay(0u).GetGeometry();
  // The expected window size is the template's 254 by 146 dialog units in pixels plus the frame,
  // taken as window size minus client size.
  EXPECT_EQ(opened.GetSize(), platform::gui::DialogUnitsToPixels(dialog, wxSize(254, 146)) +
                                  (opened.GetSize() - dialog.GetClientSize()));
  // The dialog is expected to be centred on the first display; the tolerance of 1 allows for
  // halving an odd difference.
  EXPECT_NEAR(opened.GetLeft(), screen.GetLeft() + (screen.GetWidth() - opened.GetWidth()) / 2, 1);
  EXPECT_NEAR(opened.GetTop(), screen.GetTop() + (screen.GetHeight() - opened.GetHeight()) / 2, 1);
  EXPECT_EQ(minimum, opened.GetSize()) << "the creation size is the minimum tracking size";

  WindowPlacement stored{};
  ASSERT_TRUE(lumo::mfc::ReadWindowPlacement("Dialog:102", stored));
  EXPECT_EQ(stored.showCmd, platform::gui::kShowNormal);
  EXPECT_EQ(stored.rcNormalPosition.left, opened.GetLeft());
  EXPECT_EQ(stored.rcNormalPosition.top, opened.GetTop());
  // The stored size is checked only through its width, right minus left.
  EXPECT_EQ(stored.rcNormalPosition.right - stored.rcNormalPosition.left, opened.GetWidth());
}

TEST_F(CxDialogTest, ReopensWhereItWasClosed) {
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    dialog.Move(137, 91);
    // A move may take effect only after the window system answers, so the test waits for the new
    // position before the dialog closes.
    ASSERT_TRUE(gui_testing::WaitFor([&] { return dialog.GetPosition() == wxPoint(137, 91); }));
  });
  wxPoint reopened;
  RunModal(dialog, [&] { reopened = dialog.GetPosition(); });
  EXPECT_EQ(reopened, wxPoint(137, 91));
}

TEST_F(CxDialogTest, WithoutASizingBorderAStoredSizeGivesWayToTheTemplateSize) {
  // Stores a 900 by 700 size at 50,60 for the template without a sizing border.
  Store("Dialog:102", platform::gui::kShowNormal, wxRect(50, 60, 900, 700));
  RecordingDialog dialog(kFixedTemplate, kAbsentTheme);  // dialog units of the template font
  wxRect opened;
  wxSize templateSize;
  RunModal(dialog, [&] {
    opened = dialog.GetRect();
    templateSize = platform::gui::DialogUnitsToPixels(dialog, wxSize(254, 146));
  });
  // The stored position is expected to be kept while the size comes from the template.
  EXPECT_EQ(opened.GetPosition(), wxPoint(50, 60));
  EXPECT_EQ(opened.GetSize(), templateSize + (opened.GetSize() - dialog.GetClientSize()));
}

TEST_F(CxDialogTest, ASizableDialogTakesItsStoredSizeAndAMinimisedOneReopensNormally) {
  // Stored as minimised. The dialog is expected to open normally at exactly the stored rectangle,
  // and closing it stores the normal show state.
  Store("Dialog:103", platform::gui::kShowMinimized, wxRect(70, 80, 640, 420));
  RecordingDialog dialog(kSizableTemplate);
  wxRect opened;
  bool iconized = true;
  RunModal(dialog, [&] {
    opened = dialog.GetRect();
    iconized = dialog.IsIconized();
  });
  EXPECT_EQ(opened, wxRect(70, 80, 640, 420));
  EXPECT_FALSE(iconized);
  WindowPlacement stored{};
  ASSERT_TRUE(lumo::mfc::ReadWindowPlacement("Dialog:103", stored));
  EXPECT_EQ(stored.showCmd, platform::gui::kShowNormal);
}

TEST_F(CxDialogTest, PostInitDialogRunsOnceAfterInitDialogFromTheMessageLoop) {
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    // Once this wait ends, both steps have run once; the timer wait below gives a second post-init
    // time to appear.
    ASSERT_TRUE(gui_testing::WaitFor([&] { return dialog.steps.size() == 2; }));
    // A second run would come from the dialog's timer, which would be due before this one.
    wxTimer later;
    bool laterRan = false;
    later.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { laterRan = true; });
    // Started only after the first post-init, so it fires after any dialog timer with the same
    // delay that was started at opening.
    later.StartOnce(CxDialog::kPostInitDelayMs);
    ASSERT_TRUE(gui_testing::WaitFor([&] { return laterRan; }));
  });
  EXPECT_EQ(dialog.steps, (std::vector<std::string>{"init", "post"}));
  EXPECT_TRUE(dialog.postInitInModalLoop);

  // Every opening has its own.
  dialog.steps.clear();
  // Clearing the steps and reopening the dialog gives the same pair again, so each opening gets
  // its own post-init.
  RunModal(dialog, [&] { ASSERT_TRUE(gui_testing::WaitFor([&] { return dialog.steps.size() == 2; })); });
  EXPECT_EQ(dialog.steps, (std::vector<std::string>{"init", "post"}));
}

TEST_F(CxDialogTest, TakesTheThemeFontOrKeepsTheTemplateFontWithoutTheThemeLibrary) {
  const wxFont templateFont = platform::gui::TemplateFont("MS Shell Dlg", 9);
  struct Case {
    const char* library;
    bool themed;
  };
  // The absent library expects the template font, and the default library expects the theme's
  // font.
  for (const Case& c : {Case{kAbsentTheme, false}, Case{lumo::os::DefaultThemeLibrary, true}}) {
    RecordingDialog dialog(kFixedTemplate, c.library);
    wxString dialogFace;
    std::vector<wxString> childFaces;
    RunModal(dialog, [&] {
      dialogFace = dialog.GetFont().GetFaceName();
      for (wxWindow* child : dialog.GetChildren()) {
        childFaces.push_back(child->GetFont().GetFaceName());
      }
    });
    // Built after the dialog has closed; when the library is not loaded, it loads the default
    // library itself, whatever library the case used.
    lumo::os::ThemeHelper theme;
    lumo::os::ThemeFont themeFont;
    ASSERT_TRUE(theme.OpenThemeData(nullptr, "TEXTSTYLE"));
    ASSERT_EQ(theme.GetThemeFont(themeFont), 0);
    const wxString expected =
        c.themed ? wxString::FromUTF8(themeFont.faceName.substr(0, themeFont.faceName.find(',')))
                 : templateFont.GetFaceName();
    EXPECT_TRUE(dialogFace.IsSameAs(expected, false)) << c.library << ": " << dialogFace;
    for (const wxString& face : childFaces) {
      EXPECT_TRUE(face.IsSameAs(expected, false)) << c.library << ": " << face;
    }
  }
}

TEST_F(CxDialogTest, PopupItemsWithoutHandlerAreDisabledBelowTheSystemCommandsOnly) {
  // Ids 100 to 103 mean no handler, a command handler, an update handler that enables, and one
  // that disables.
  enum : int { kNoHandler = 100, kCommand = 101, kUpdated = 102, kSubFirst = 103 };
  RecordingDialog dialog;
  dialog.Bind(
      wxEVT_MENU, [](wxCommandEvent&) {}, kCommand);
  dialog.Bind(
      wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, kUpdated);
  dialog.Bind(
      wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); }, kSubFirst);

  wxMenu menu;
  menu.Append(kNoHandler, "no handler");
  menu.Append(kCommand, "command");
  menu.Append(kUpdated, "updated");
  menu.AppendSeparator();
  // wx menus hold no ids from 0x7FFF up; the ids it makes itself are negative, which as
  // command numbers lie beyond the system commands' 0xF000.
  const int madeId = wxWindow::NewControlId();
  menu.Append(0x7000, "below the system commands");
  menu.Append(madeId, "made id");
  auto* submenu = new wxMenu;
  submenu->Append(kSubFirst, "first");
  menu.AppendSubMenu(submenu, "submenu");
  auto* loneSubmenu = new wxMenu;
  loneSubmenu->Append(kNoHandler + 50, "no handler either");
  menu.AppendSubMenu(loneSubmenu, "submenu without handlers");
  // Every top-level item starts enabled except kUpdated, so finding it enabled later shows that
  // its update handler ran.
  for (wxMenuItem* item : menu.GetMenuItems()) {
    if (!item->IsSeparator()) {
      item->Enable(item->GetId() != kUpdated);
    }
  }

  // The test expects the dialog to set the items' states while it handles this menu-open event.
  wxMenuEvent open(wxEVT_MENU_OPEN, 0, &menu);
  dialog.ProcessWindowEvent(open);

  EXPECT_FALSE(menu.IsEnabled(kNoHandler));
  EXPECT_TRUE(menu.IsEnabled(kCommand));
  EXPECT_TRUE(menu.IsEnabled(kUpdated));
  // 0x7000 lies below the system commands and has no handler, so it is expected to be disabled.
  EXPECT_FALSE(menu.IsEnabled(0x7000));
  EXPECT_TRUE(menu.IsEnabled(madeId));
  // The submenu is at position 6 because the separator is at 3, 0x7000 at 4 and madeId at 5.
  EXPECT_FALSE(menu.FindItemByPosition(6)->IsEnabled()) << "follows its first item's update handler";
  EXPECT_TRUE(menu.FindItemByPosition(7)->IsEnabled())
      << "a submenu item is never disabled for lack of a handler";
}

}  // namespace
