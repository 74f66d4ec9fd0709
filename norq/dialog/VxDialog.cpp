/*
 * A dialog base that saves its window placement when destroyed and restores it when initialised,
 * in a profile entry named after its template. It also uses the size it had at creation as its
 * minimum tracking size. Init resets the name and the minimum sizes, the constructors and Create
 * overloads then set the name, and DestroyWindow clears the minimum size again.
 */
#include "norq/dialog/VxDialog.h"

#include "lumo/foundation/WindowPlacement.h"

namespace norqs {
namespace {

constexpr const char* kDefaultName = "Dialog:Default";

// For example, template 102 gives the entry "Dialog:102".
std::string NameOf(unsigned templateId) { return "Dialog:" + std::to_string(templateId); }

std::string NameOf(const std::string& templateName) { return "Dialog:" + templateName; }

}  // namespace

wxIMPLEMENT_CLASS(VxDialog, platform::gui::Dialog);

VxDialog::VxDialog() { Init(); }

// Init runs first because it resets the name to the default, which the next line then overrides.
VxDialog::VxDialog(unsigned templateId, wxWindow* parent) : platform::gui::Dialog(templateId, parent) {
  Init();
  dialogName = NameOf(templateId);
}

VxDialog::~VxDialog() = default;

// dialogName changes before the base's Create and stays changed even if that returns false.
bool VxDialog::Create(unsigned templateId, wxWindow* parent) {
  dialogName = NameOf(templateId);
  return platform::gui::Dialog::Create(templateId, parent);
}

bool VxDialog::Create(const std::string& templateName, wxWindow* parent) {
  dialogName = NameOf(templateName);
  return platform::gui::Dialog::Create(templateName, parent);
}

bool VxDialog::DestroyWindow() {
  // The placement is saved while the window still exists; once it is destroyed,
  // SaveWindowPlacement can no longer read it and returns 1.
  SaveWindowPlacement();
  // Clearing the size makes OnGetMinMaxInfo fall back to the base until OnCreate learns the size
  // again.
  minTrackWidth = 0;
  minTrackHeight = 0;
  return platform::gui::Dialog::DestroyWindow();
}

void VxDialog::DoDataExchange(platform::gui::DataExchange&) {}

bool VxDialog::OnInitDialog() {
  platform::gui::Dialog::OnInitDialog();
  LoadWindowPlacement();
  return true;
}

void VxDialog::Init() {
  minTrackWidth = 0;
  minTrackHeight = 0;
  dialogName = kDefaultName;
}

int VxDialog::LoadWindowPlacement() {
  // Centring first makes `current` the centred rectangle, which is used both as the fallback and
  // as the size for fixed frames.
  Centre();
  const wxRect current = GetRect();
  lumo::mfc::WindowPlacement placement{};
  if (lumo::mfc::ReadWindowPlacement(dialogName, placement)) {
    // A dialog stored as minimised opens normal, so it never comes back iconized.
    if (placement.showCmd == platform::gui::kShowMinimized) placement.showCmd = platform::gui::kShowNormal;
    // A frame without a resize border keeps its stored top-left but takes its current size: a
    // stored (60,70,960,770) with width w and height h becomes (60,70,60+w,70+h).
    if (!(GetWindowStyleFlag() & wxRESIZE_BORDER)) {
      auto& r = placement.rcNormalPosition;
      r.right = r.left + current.width;
      r.bottom = r.top + current.height;
    }
    SetWindowPlacement(placement);
    return 0;
  }
  // With nothing stored, the centred rectangle is applied explicitly with a normal show state.
  placement.rcNormalPosition = {current.x, current.y, current.x + current.width, current.y + current.height};
  placement.showCmd = platform::gui::kShowNormal;
  SetWindowPlacement(placement);
  return 1;
}

int VxDialog::SaveWindowPlacement() {
  lumo::mfc::WindowPlacement placement{};
  placement.length = sizeof(placement);
  if (!GetWindowPlacement(placement)) return 1;
  // A maximised window keeps its normal rectangle but sets the restore-to-maximised flag, so the
  // next load reopens it maximised.
  if (IsMaximized()) placement.flags |= platform::gui::kPlacementRestoreToMaximized;
  lumo::mfc::WriteWindowPlacement(dialogName, placement);
  return 0;
}

int VxDialog::OnCreate(const platform::gui::CreateStruct& create) {
  // A failed base creation is passed on as -1 and leaves the minimum sizes unchanged.
  if (platform::gui::Dialog::OnCreate(create) == -1) return -1;
  minTrackWidth = create.cx;
  minTrackHeight = create.cy;
  return 0;
}

void VxDialog::OnGetMinMaxInfo(platform::gui::MinMaxInfo& info) {
  // Only the width is tested: a width of 0 means no size is known, whatever the height holds.
  if (minTrackWidth != 0) {
    info.minTrackSize = wxSize(minTrackWidth, minTrackHeight);
    return;
  }
  platform::gui::Dialog::OnGetMinMaxInfo(info);
}

}  // namespace norqs
