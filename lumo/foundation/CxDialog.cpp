/*
 * Builds the foundation's dialog on platform::gui::Dialog. The dialog's name, taken from its
 * template, is the key of the placement that OnInitDialog restores and DestroyWindow saves.
 * OnInitDialog also runs the UI update, borrows the app's icons, applies the theme font and starts
 * a one-shot timer that later calls OnPostInitDialog. Opening a menu sends a wxUpdateUIEvent for
 * each item. An item below 0xF000 that nothing updates is disabled unless a command handler exists
 * for it in the static tables or bound entries of the dialog or the app. OnCreate keeps the
 * creation size as the minimum tracking size until DestroyWindow clears it.
 */
#include "lumo/foundation/CxDialog.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/tooltip.h>
#include <wx/toplevel.h>

#include "lumo/foundation/ChildWindows.h"
#include "lumo/foundation/WindowPlacement.h"

namespace lumo::mfc {
namespace {

// Commands from here on are the window's system commands.
constexpr unsigned kFirstSystemCommand = 0xF000;

// Reads the static event table of any handler (the accessor is protected).
struct EventTableAccess : wxEvtHandler {
  // The member pointer is formed through the derived struct so the protected GetEventTable can be
  // called on any handler; the call is virtual, so it returns the handler's own most derived
  // table.
  static const wxEventTable* Of(const wxEvtHandler& handler) {
    return (handler.*&EventTableAccess::GetEventTable)();
  }
};

// An entry with m_id wxID_ANY takes every id. An entry whose m_lastId is wxID_ANY takes only m_id.
// Otherwise it takes the inclusive range: 100..105 takes 103 but not 106.
bool MatchesId(const wxEventTableEntryBase& entry, int id) {
  return entry.m_id == wxID_ANY || (entry.m_lastId == wxID_ANY && entry.m_id == id) ||
         (entry.m_lastId != wxID_ANY && entry.m_id <= id && id <= entry.m_lastId);
}

// True when the handler's event tables or its bound handlers take menu command `id`.
bool HandlesMenuCommand(const wxEvtHandler& handler, int id) {
  // Walks from the handler's class table up through each base class's table.
  for (const wxEventTable* table = EventTableAccess::Of(handler); table != nullptr;
       table = table->baseTable) {
    // A table ends at the entry whose m_fn is null.
    for (const wxEventTableEntry* entry = table->entries; entry->m_fn != nullptr; ++entry) {
      if (entry->m_eventType == wxEVT_MENU && MatchesId(*entry, id)) {
        return true;
      }
    }
  }
  // Bound handlers are walked with a cookie; an entry without a function is passed over.
  size_t cookie = 0;
  for (const wxDynamicEventTableEntry* entry = handler.GetFirstDynamicEntry(cookie); entry != nullptr;
       entry = handler.GetNextDynamicEntry(cookie)) {
    if (entry->m_fn != nullptr && entry->m_eventType == wxEVT_MENU && MatchesId(*entry, id)) {
      return true;
    }
  }
  return false;
}

// Starts from the current font and overrides the size only when it is positive, but always sets
// the weight and style. A rejected face name reverts the whole result to `current`, dropping those
// changes too.
wxFont ToWxFont(const lumo::os::ThemeFont& themeFont, const wxFont& current) {
  wxFont result(current);
  if (themeFont.pointSize > 0) {
    result.SetFractionalPointSize(themeFont.pointSize);
  }
  result.SetNumericWeight(themeFont.weight);
  result.SetStyle(themeFont.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
  // A family list ("Cantarell, Sans") is no face name of its own: its first family is.
  const std::string face = themeFont.faceName.substr(0, themeFont.faceName.find(','));
  if (!result.SetFaceName(wxString::FromUTF8(face))) {
    result = current;
  }
  return result;
}

}  // namespace

// Template 130, for example, gives the name "Dialog:130".
CxDialog::CxDialog(unsigned templateId, wxWindow* parent, const std::string& themeLibrary)
    : platform::gui::Dialog(templateId, parent), theme(themeLibrary), postInitTimer(this, kPostInitTimerId) {
  name = "Dialog:" + std::to_string(templateId);
  Bind(wxEVT_TIMER, &CxDialog::OnTimer, this, kPostInitTimerId);
  Bind(wxEVT_MENU_OPEN, &CxDialog::OnMenuOpen, this);
}

// Stopping the timer keeps a tick from arriving after the dialog is gone.
CxDialog::~CxDialog() { postInitTimer.Stop(); }

bool CxDialog::Create(unsigned templateId, wxWindow* parent) {
  name = "Dialog:" + std::to_string(templateId);
  return platform::gui::Dialog::Create(templateId, parent);
}

bool CxDialog::Create(const std::string& templateName, wxWindow* parent) {
  name = "Dialog:" + templateName;
  return platform::gui::Dialog::Create(templateName, parent);
}

// The placement is saved while the window still exists. Clearing minTrackSize sends
// OnGetMinMaxInfo back to the base.
bool CxDialog::DestroyWindow() {
  SaveWindowPlacement();
  minTrackSize = wxSize(0, 0);
  postInitTimer.Stop();
  return platform::gui::Dialog::DestroyWindow();
}

bool CxDialog::OnInitDialog() {
  platform::gui::Dialog::OnInitDialog();
  LoadWindowPlacement();
  UpdateWindowUI(wxUPDATE_UI_RECURSE);

  auto* mainWindow =
      dynamic_cast<wxTopLevelWindow*>(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr);
  if (mainWindow != nullptr && mainWindow != this && !mainWindow->GetIcons().IsEmpty()) {
    SetIcons(mainWindow->GetIcons());
  }

  ApplyThemeFont();
  // The toolkit relays mouse events to tooltips itself; no tool is registered here.
  wxToolTip::Enable(true);
  postInitTimer.StartOnce(kPostInitDelayMs);
  return true;
}

void CxDialog::ApplyThemeFont() {
  // Without the theme library or its TEXTSTYLE data, nothing changes and `font` stays empty.
  if (!lumo::os::ThemeHelperBase::IsLoaded() || !theme.OpenThemeData(GetHandle(), "TEXTSTYLE")) {
    return;
  }
  lumo::os::ThemeFont themeFont;
  // A result of 0 means success: the theme font is tried first, then the system font. If both
  // fail, the current font is still applied to the children.
  if (theme.GetThemeFont(themeFont) == 0 || theme.GetThemeSysFont(themeFont) == 0) {
    font = ToWxFont(themeFont, GetFont());
  } else {
    font = GetFont();
  }
  // Only the direct children receive the font.
  for (wxWindow* child : lumo::os::GetChildWindows(*this)) {
    child->SetFont(font);
  }
  SetFont(font);
  Refresh();
}

// A base result of -1 aborts creation before any size is recorded.
int CxDialog::OnCreate(const platform::gui::CreateStruct& create) {
  if (platform::gui::Dialog::OnCreate(create) == -1) {
    return -1;
  }
  minTrackSize = wxSize(create.cx, create.cy);
  return 0;
}

// A zero width means OnCreate has not run yet or DestroyWindow has cleared the size, so the base
// decides.
void CxDialog::OnGetMinMaxInfo(platform::gui::MinMaxInfo& info) {
  if (minTrackSize.GetWidth() != 0) {
    info.minTrackSize = minTrackSize;
    return;
  }
  platform::gui::Dialog::OnGetMinMaxInfo(info);
}

// A dialog with no stored placement opens at its centred rectangle. A stored minimised state
// reopens as normal. A dialog without a sizing border keeps its stored top-left but its current
// size: top-left 10,20 with a 300×200 dialog gives right 310 and bottom 220.
void CxDialog::LoadWindowPlacement() {
  Centre(wxBOTH);
  const wxRect centred = GetRect();

  platform::gui::WindowPlacement placement{};
  if (ReadWindowPlacement(name, placement)) {
    if (placement.showCmd == platform::gui::kShowMinimized) {
      placement.showCmd = platform::gui::kShowNormal;
    }
    if (!HasFlag(wxRESIZE_BORDER)) {
      placement.rcNormalPosition.right = placement.rcNormalPosition.left + centred.GetWidth();
      placement.rcNormalPosition.bottom = placement.rcNormalPosition.top + centred.GetHeight();
    }
  } else {
    placement = platform::gui::WindowPlacement{};
    placement.length = sizeof(platform::gui::WindowPlacement);
    placement.showCmd = platform::gui::kShowNormal;
    placement.rcNormalPosition = {centred.GetLeft(), centred.GetTop(), centred.GetLeft() + centred.GetWidth(),
                                  centred.GetTop() + centred.GetHeight()};
  }
  SetWindowPlacement(placement);
}

// Nothing is written when the current placement cannot be read.
void CxDialog::SaveWindowPlacement() {
  platform::gui::WindowPlacement placement{};
  placement.length = sizeof(platform::gui::WindowPlacement);
  if (!GetWindowPlacement(placement)) {
    return;
  }
  // The flag lets the next LoadWindowPlacement bring the dialog back maximised.
  if (IsMaximized()) {
    placement.flags |= platform::gui::kPlacementRestoreToMaximized;
  }
  WriteWindowPlacement(name, placement);
}

void CxDialog::UpdateMenuItems(wxMenu& menu) {
  // The count is read anew on every step: an update handler may change the menu.
  for (size_t position = 0; position < menu.GetMenuItemCount(); ++position) {
    wxMenuItem* item = menu.FindItemByPosition(position);
    // Missing items, separators and items with id 0 are skipped.
    if (item == nullptr || item->IsSeparator() || item->GetId() == 0) {
      continue;
    }
    // A submenu item is never disabled for lacking a handler; only the first item's update handler
    // can change it, and a first item with id 0 or -1 changes nothing.
    if (wxMenu* submenu = item->GetSubMenu()) {
      // A submenu item follows the update handler of the submenu's first item.
      wxMenuItem* first = submenu->GetMenuItemCount() > 0 ? submenu->FindItemByPosition(0) : nullptr;
      if (first != nullptr && !first->IsSeparator() && first->GetId() != 0 && first->GetId() != -1) {
        UpdateMenuItem(*item, first->GetId(), false);
      }
      continue;
    }
    // Through the unsigned cast a negative id becomes large (-1 gives 0xFFFFFFFF), so it is never
    // disabled for lacking a handler.
    UpdateMenuItem(*item, item->GetId(), static_cast<unsigned>(item->GetId()) < kFirstSystemCommand);
  }
}

// The update event goes through the dialog's normal event processing, and only the states the
// handler actually set are applied.
void CxDialog::UpdateMenuItem(wxMenuItem& item, int commandId, bool disableIfNoHandler) {
  wxUpdateUIEvent update(commandId);
  update.SetEventObject(this);
  ProcessWindowEvent(update);
  if (update.GetSetEnabled()) {
    item.Enable(update.GetEnabled());
  } else if (disableIfNoHandler) {
    // When no update handler set the state, the item is enabled exactly when a command handler
    // exists.
    item.Enable(HasCommandHandler(commandId));
  }
  // Only checkable items take the check state.
  if (update.GetSetChecked() && item.IsCheckable()) {
    item.Check(update.GetChecked());
  }
  if (update.GetSetText()) {
    item.SetItemLabel(update.GetText());
  }
}

bool CxDialog::HasCommandHandler(int commandId) const {
  // Commands go to the dialog, then to the application.
  return HandlesMenuCommand(*this, commandId) ||
         (wxTheApp != nullptr && HandlesMenuCommand(*wxTheApp, commandId));
}

// Timer events with other ids are only passed on.
void CxDialog::OnTimer(wxTimerEvent& event) {
  if (event.GetId() == kPostInitTimerId) {
    postInitTimer.Stop();
    OnPostInitDialog();
  }
  event.Skip();
}

void CxDialog::OnMenuOpen(wxMenuEvent& event) {
  // Skipping first lets other handlers still see the menu opening.
  event.Skip();
  if (wxMenu* menu = event.GetMenu()) {
    UpdateMenuItems(*menu);
  }
}

}  // namespace lumo::mfc
