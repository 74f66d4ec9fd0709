#include "platform/gui/ScreenRoom.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>

namespace platform::gui {
namespace {

// The work area of the display that `rect` lies on most, else of the first display.
wxRect WorkAreaUnder(const wxRect& rect) {
  wxRect area = wxDisplay(0u).GetClientArea();
  long long most = 0;
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
    const wxRect shared = wxDisplay(i).GetGeometry().Intersect(rect);
    const long long overlap = static_cast<long long>(shared.width) * shared.height;
    if (overlap > most) {
      most = overlap;
      area = wxDisplay(i).GetClientArea();
    }
  }
  return area;
}

// `start` and `length` moved into `from` .. `from + room`, the start kept when it does not fit.
int Into(int start, int length, int from, int room) {
  return std::max(from, std::min(start, from + room - length));
}

}  // namespace

wxRect FitOnScreen(const wxTopLevelWindow& window, const wxRect& rect) {
  const wxSize known = window.GetSize() - window.GetClientSize();
  const wxSize unknown(std::max(0, kTypicalFrame.x - known.x), std::max(0, kTypicalFrame.y - known.y));
  const wxRect area = WorkAreaUnder(rect);
  const wxSize room = area.GetSize() - unknown;
  wxRect fitted = rect;
  if (window.HasFlag(wxRESIZE_BORDER)) {
    fitted.width = std::min(fitted.width, room.x);
    fitted.height = std::min(fitted.height, room.y);
  }
  fitted.x = Into(fitted.x, fitted.width, area.x, room.x);
  fitted.y = Into(fitted.y, fitted.height, area.y, room.y);
  return fitted;
}

}  // namespace platform::gui
