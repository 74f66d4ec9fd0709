#include "platform/gui/Placement.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>

#include "platform/gui/ScreenRoom.h"

namespace platform::gui {

bool GetTopLevelPlacement(const wxTopLevelWindow& window, const wxRect& normalRect,
                          WindowPlacement& placement) {
  if (placement.length != sizeof(WindowPlacement) || !window.GetHandle()) return false;
  placement.flags = 0;
  placement.showCmd = window.IsIconized()    ? kShowMinimized
                      : window.IsMaximized() ? kShowMaximized
                                             : kShowNormal;
  placement.ptMinPosition = {-1, -1};
  placement.ptMaxPosition = {-1, -1};
  const wxRect r = placement.showCmd == kShowNormal ? window.GetRect() : normalRect;
  placement.rcNormalPosition = {r.x, r.y, r.x + r.width, r.y + r.height};
  return true;
}

bool SetTopLevelPlacement(wxTopLevelWindow& window, const WindowPlacement& placement, wxRect& normalRect) {
  if (placement.length != sizeof(WindowPlacement) || !window.GetHandle()) return false;
  const PlacementRect& r = placement.rcNormalPosition;
  // An empty or inverted rectangle still gives the window a size; the minimum size applies.
  const auto extent = [](std::int32_t from, std::int32_t to) {
    const long long length = static_cast<long long>(to) - from;
    return static_cast<int>(std::clamp<long long>(length, 1, 1 << 20));
  };
  if (window.IsIconized()) window.Iconize(false);
  if (window.IsMaximized()) window.Maximize(false);
  // A placement stored on a larger screen, or before the window was made smaller, opens on
  // this one.
  window.SetSize(FitOnScreen(window, wxRect(r.left, r.top, extent(r.left, r.right), extent(r.top, r.bottom))),
                 wxSIZE_ALLOW_MINUS_ONE);
  normalRect = window.GetRect();
  switch (placement.showCmd) {
    case kShowMaximized:
      window.Maximize(true);
      break;
    case kShowMinimized:
    case kShowMinimize:
    case kShowMinNoActive:
      window.Iconize(true);
      break;
    default:  // normal, and a stored "hidden" that would leave a dialog invisible
      break;
  }
  return true;
}

wxSize VirtualScreenSize() {
  wxRect all;
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) all.Union(wxDisplay(i).GetGeometry());
  return all.GetSize();
}

}  // namespace platform::gui
