/*
 * Tests VxDialog against the shared GUI library's profile, using three registered templates.
 * ProbeDialog exposes the base's protected members, and RunModal runs a dialog modally, lets a
 * callback inspect or move it, then clicks OK. Profile entries in section "WindowPlacement"
 * persist between tests, so each test that depends on one first forgets it or writes it. Expected
 * rectangles are computed from dialog-unit template sizes converted to pixels, because the pixel
 * size depends on the font and display.
 */
#include "norq/dialog/VxDialog.h"

#include "lumo/foundation/WindowPlacement.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Profile.h"
#include "platform/gui/testing/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/display.h>

namespace norqs {
namespace {

using platform::gui::ControlKind;
using platform::gui::DialogTemplate;
using platform::gui::GetProfileString;
using platform::gui::PlacementRect;
using platform::gui::WriteProfileString;
using platform::gui::testing::ClickButton;
using platform::gui::testing::ProcessEvents;
using platform::gui::testing::WhileModal;

// 102 is resizable with a maximise box; 140 has a fixed frame.
constexpr unsigned kResizable = 102;
constexpr unsigned kFixed = 140;

// Each ProbeDialog constructor calls this, so the templates exist before any Create or DoModal.
void RegisterTemplates() {
  // Every template gets an OK and a Cancel button; RunModal closes the dialog by the OK id.
  const auto withButtons = [](DialogTemplate dialog) {
    dialog.Add({ControlKind::DefPushButton, wxID_OK, "OK", 10, 80, 50, 14})
        .Add({ControlKind::PushButton, wxID_CANCEL, "キャンセル", 70, 80, 50, 14});
    return dialog;
  };
  // The template is 300 by 160 dialog units; the tests compare against this size converted to
  // pixels.
  platform::gui::RegisterDialogTemplate(
      kResizable,
      withButtons(DialogTemplate("Cindral  Velk", 300, 160, "MS UI Gothic", 12,
                                 DialogTemplate::kModalFrame | wxRESIZE_BORDER | wxMAXIMIZE_BOX)));
  // This fixed template's 215 by 99 units are what the fixed-frame case expects at its stored
  // place.
  platform::gui::RegisterDialogTemplate(kFixed, withButtons(DialogTemplate("", 215, 99, "MS UI Gothic", 12)));
  // Registered by name, this template serves the string overload of Create.
  platform::gui::RegisterDialogTemplate("ABOUTBOX", withButtons(DialogTemplate("バージョン情報", 170, 62)));
}

// Opens the protected parts of the base to the tests.
class ProbeDialog : public VxDialog {
 public:
  ProbeDialog() { RegisterTemplates(); }
  ProbeDialog(unsigned templateId) : VxDialog(templateId, nullptr) { RegisterTemplates(); }
  using VxDialog::dialogName;
  using VxDialog::LoadWindowPlacement;
  using VxDialog::minTrackHeight;
  using VxDialog::minTrackWidth;
  using VxDialog::OnCreate;
  using VxDialog::SaveWindowPlacement;
  using VxDialog::SetTemplate;
  using VxDialog::UpdateMinMaxInfo;
};

// Forget writes an empty value, which makes LoadWindowPlacement report that nothing is stored.
std::string Stored(const std::string& name) { return GetProfileString("WindowPlacement", name, ""); }

void Forget(const std::string& name) { WriteProfileString("WindowPlacement", name, ""); }

// Runs `dialog` modally; `whileOpen` sees it open, then OK closes it.
void RunModal(ProbeDialog& dialog, const std::function<void()>& whileOpen = {}) {
  // Events are processed first, so the dialog is shown and placed before whileOpen reads its
  // rectangle.
  WhileModal([&] {
    ProcessEvents();
    if (whileOpen) whileOpen();
    ClickButton(dialog, wxID_OK);
  });
  // A failing ASSERT here only leaves RunModal; the calling test continues.
  ASSERT_EQ(dialog.DoModal(), wxID_OK);
}

}  // namespace
}  // namespace norqs

namespace platform::gui {
// This lets gtest print a PlacementRect in failure messages.
void PrintTo(const PlacementRect& r, std::ostream* out) {
  *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
}  // namespace platform::gui

namespace norqs {
namespace {

// Right and bottom are exclusive, x + width and y + height, as in the stored rectangles.
PlacementRect RectOf(const wxRect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

TEST(VxDialog, EntryNameFollowsTheTemplateIdOrNameOrIsDefault) {
  ProbeDialog numbered(kResizable);
  EXPECT_EQ(numbered.dialogName, "Dialog:102");

  ProbeDialog plain;
  EXPECT_EQ(plain.dialogName, "Dialog:Default");
  // The name-based Create replaces the default entry name.
  ASSERT_TRUE(plain.Create("ABOUTBOX", nullptr));
  EXPECT_EQ(plain.dialogName, "Dialog:ABOUTBOX");
  plain.DestroyWindow();
  // DestroyWindow has saved under the new name.
  EXPECT_NE(Stored("Dialog:ABOUTBOX"), "");
  ASSERT_TRUE(plain.Create(kFixed, nullptr));
  EXPECT_EQ(plain.dialogName, "Dialog:140");
  plain.DestroyWindow();

  // wxIMPLEMENT_CLASS gives the class name and a base chain that reaches wxDialog.
  EXPECT_EQ(numbered.GetClassInfo()->GetClassName(), wxString("VxDialog"));
  EXPECT_TRUE(numbered.IsKindOf(wxCLASSINFO(wxDialog)));
}

TEST(VxDialog, DefaultConstructedDialogRunModallySavesUnderDefault) {
  Forget("Dialog:Default");
  ProbeDialog dialog;
  // SetTemplate gives the dialog a template without changing its default entry name.
  dialog.SetTemplate(kResizable);
  RunModal(dialog);
  EXPECT_EQ(dialog.dialogName, "Dialog:Default");
  EXPECT_NE(Stored("Dialog:Default"), "");
}

TEST(VxDialog, FirstOpeningIsCentredAtTemplateSizeAndReopensWhereItWasClosed) {
  Forget("Dialog:102");
  ProbeDialog first(kResizable);
  wxRect opened;
  const wxRect moved(123, 87, 0, 0);
  RunModal(first, [&] {
    opened = first.GetRect();
    // While open, the dialog is moved to (123,87) and grown by 40 by 30, so the stored rectangle
    // must differ from the opening one.
    first.SetSize(moved.x, moved.y, opened.width + 40, opened.height + 30);
    ProcessEvents();
  });
  // This is the client area of the display that holds the dialog, or of display 0 if none does.
  const wxRect area =
      wxDisplay(wxDisplay::GetFromWindow(&first) == wxNOT_FOUND ? 0u
                                                                : unsigned(wxDisplay::GetFromWindow(&first)))
          .GetClientArea();
  EXPECT_EQ(opened.GetSize(), platform::gui::DialogUnitsToPixels(first, wxSize(300, 160)));
  // Halving integer widths allows one pixel of difference from the exact centre.
  EXPECT_NEAR(opened.x + opened.width / 2, area.x + area.width / 2, 1);
  EXPECT_NEAR(opened.y + opened.height / 2, area.y + area.height / 2, 1);
  const wxRect closed(moved.x, moved.y, opened.width + 40, opened.height + 30);
  // The stored rectangle reads left, right, top, bottom; wxRect's GetRight is x + width - 1, hence
  // the +1.
  EXPECT_EQ(Stored("Dialog:102"), "flags(1),showCmd(0),ptMin(-1,-1),ptMax(-1,-1),rcNormal(123," +
                                      std::to_string(closed.GetRight() + 1) + ",87," +
                                      std::to_string(closed.GetBottom() + 1) + ")");

  ProbeDialog second(kResizable);
  wxRect reopened;
  RunModal(second, [&] { reopened = second.GetRect(); });
  // Reopening restores the moved and resized rectangle exactly, since the template is resizable.
  EXPECT_EQ(reopened, closed);
}

TEST(VxDialog, LoadReportsWhetherAPlacementWasStored) {
  Forget("Dialog:140");
  ProbeDialog dialog(kFixed);
  ASSERT_TRUE(dialog.Create(kFixed, nullptr));
  // Nothing is stored yet, so 1; after a save the same call gives 0.
  EXPECT_EQ(dialog.LoadWindowPlacement(), 1);
  EXPECT_EQ(dialog.SaveWindowPlacement(), 0);
  EXPECT_EQ(dialog.LoadWindowPlacement(), 0);
  EXPECT_TRUE(dialog.DestroyWindow());
  EXPECT_EQ(dialog.SaveWindowPlacement(), 1);  // no window, nothing written
  // The window is already gone, so the base reports false.
  EXPECT_FALSE(dialog.DestroyWindow());
}

TEST(VxDialog, StoredPlacementsOpenAsTheRulesSay) {
  // The virtual screen size lets the third case place a stored rectangle just beyond its right
  // edge.
  const wxSize screen = platform::gui::VirtualScreenSize();
  const struct {
    const char* what;
    unsigned templateId;
    std::string stored;
    PlacementRect expected;  // width and height -1: the template's size at the stored place
  } cases[] = {
      {"minimised opens normal",
       kResizable,
       "flags(2),showCmd(0),ptMin(-1,-1),ptMax(-1,-1),rcNormal(40,1040,50,650)",
       {40, 50, 1040, 650}},
      {"fixed frame keeps its size",
       kFixed,
       "flags(1),showCmd(0),ptMin(-1,-1),ptMax(-1,-1),rcNormal(60,960,70,770)",
       {60, 70, -1, -1}},
      {"off the screen opens at the origin",
       kResizable,
       "flags(1),showCmd(0),ptMin(-1,-1),ptMax(-1,-1),rcNormal(" + std::to_string(screen.x + 10) + "," +
           std::to_string(screen.x + 1010) + ",30,630)",
       {0, 0, 1000, 600}},
  };
  for (const auto& c : cases) {
    const std::string name = "Dialog:" + std::to_string(c.templateId);
    // The entry is written before the dialog exists, so its OnInitDialog reads it.
    WriteProfileString("WindowPlacement", name, c.stored);
    ProbeDialog dialog(c.templateId);
    wxRect opened;
    bool iconized = true;
    RunModal(dialog, [&] {
      opened = dialog.GetRect();
      iconized = dialog.IsIconized();
    });
    PlacementRect expected = c.expected;
    // A right of -1 marks the fixed case: the template's pixel size is added to the stored
    // (60,70).
    if (expected.right == -1) {
      const wxSize size = platform::gui::DialogUnitsToPixels(dialog, wxSize(215, 99));
      expected.right = expected.left + size.x;
      expected.bottom = expected.top + size.y;
    }
    EXPECT_EQ(RectOf(opened), expected) << c.what;
    // Even a placement stored as minimised must open normal.
    EXPECT_FALSE(iconized) << c.what;
  }
}

TEST(VxDialog, DialogClosedMaximisedReopensMaximisedAndKeepsItsNormalRectangle) {
  // The dialog closes still maximised and unmoved, so the saved text must match what was written.
  const std::string maximised = "flags(3),showCmd(2),ptMin(-1,-1),ptMax(-1,-1),rcNormal(40,1040,50,650)";
  WriteProfileString("WindowPlacement", "Dialog:102", maximised);
  ProbeDialog dialog(kResizable);
  bool openedMaximised = false;
  RunModal(dialog, [&] { openedMaximised = dialog.IsMaximized(); });
  EXPECT_TRUE(openedMaximised);
  EXPECT_EQ(Stored("Dialog:102"), maximised);  // show command 3, restore-to-maximised flag 2
}

TEST(VxDialog, MinimumTrackingSizeIsTheCreationSizeUntilDestroyWindow) {
  ProbeDialog dialog(kResizable);
  ASSERT_TRUE(dialog.Create(kResizable, nullptr));
  // The creation size is the template's 300 by 160 units in pixels.
  const wxSize created = platform::gui::DialogUnitsToPixels(dialog, wxSize(300, 160));
  EXPECT_EQ(wxSize(dialog.minTrackWidth, dialog.minTrackHeight), created);
  EXPECT_EQ(dialog.GetMinSize(), created);
  // Shrinking by 100 by 80 is refused because the minimum size holds.
  dialog.SetSize(created - wxSize(100, 80));
  ProcessEvents();
  EXPECT_EQ(dialog.GetSize(), created);  // cannot be made smaller

  EXPECT_TRUE(dialog.DestroyWindow());
  EXPECT_EQ(dialog.minTrackWidth, 0);
  EXPECT_EQ(dialog.minTrackHeight, 0);
  // The second creation learns the size again after DestroyWindow cleared it.
  ASSERT_TRUE(dialog.Create(kResizable, nullptr));  // learnt again
  EXPECT_EQ(dialog.GetMinSize(), created);

  // A creation width of 0 leaves the default limits.
  dialog.OnCreate({0, 0, 0, 0, 0});
  // With a width of 0 recorded, UpdateMinMaxInfo falls back to the default, no minimum.
  dialog.UpdateMinMaxInfo();
  EXPECT_EQ(dialog.GetMinSize(), wxDefaultSize);
  dialog.DestroyWindow();
}

TEST(VxDialog, PlacementsPassBetweenTheFoundationAndTheLibrary) {
  // A placement written with the foundation's writer must be applied by the dialog, and the one
  // the dialog saves must be readable by the foundation's reader.
  lumo::mfc::WindowPlacement written{};
  written.length = sizeof(written);
  written.showCmd = platform::gui::kShowNormal;
  written.ptMinPosition = written.ptMaxPosition = {-1, -1};
  written.rcNormalPosition = {210, 220, 1210, 820};
  ASSERT_TRUE(lumo::mfc::WriteWindowPlacement("Dialog:102", written));

  ProbeDialog dialog(kResizable);
  wxRect opened;
  RunModal(dialog, [&] {
    opened = dialog.GetRect();
    dialog.Move(250, 260);
    ProcessEvents();
  });
  EXPECT_EQ(RectOf(opened), written.rcNormalPosition);

  lumo::mfc::WindowPlacement read{};
  ASSERT_TRUE(lumo::mfc::ReadWindowPlacement("Dialog:102", read));
  // Moving to (250,260) keeps the 1000 by 600 size, so the right and bottom become 1250 and 860.
  EXPECT_EQ(read.rcNormalPosition, (PlacementRect{250, 260, 1250, 860}));
  EXPECT_EQ(read.showCmd, platform::gui::kShowNormal);
}

}  // namespace
}  // namespace norqs
