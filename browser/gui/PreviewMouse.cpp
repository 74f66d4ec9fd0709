/*
 * Turns mouse events and one menu command from the dialog into view changes of the tool preview.
 * HandlePreviewMessage sends the fit command to a whole-tool fit and every mouse event to
 * HandleMouse. HandleMouse acts only inside the screen rectangle of IDC_PREVIEW. Between calls,
 * `state` carries the left-click fit toggle and the shift-middle drag with its last point.
 */
#include "browser/gui/PreviewMouse.h"

#include <wx/event.h>
#include <wx/menu.h>
#include <wx/window.h>

#include "norq/preview/VxToolPreviewCtrl.h"

namespace browser {

namespace {

constexpr int kAnimate = 1;
constexpr int kNoAnimation = 0;
constexpr unsigned long kCuttingPart = 1;
constexpr unsigned long kWholeTool = 255;

wxRect PreviewRectangle(const wxWindow& dialog) {
  const wxWindow* frame = dialog.FindWindow(IDC_PREVIEW);
  return frame ? frame->GetScreenRect() : wxRect();
}

// The event's position in screen pixels.
wxPoint ScreenPosition(const wxMouseEvent& event) {
  const auto* window = dynamic_cast<const wxWindow*>(event.GetEventObject());
  return window ? window->ClientToScreen(event.GetPosition()) : event.GetPosition();
}

void ShowFitMenu(wxWindow& dialog, const wxPoint& screenPosition) {
  wxMenu menu;
  menu.Append(kPreviewFitCommand, wxString::FromUTF8("フィット"));
  dialog.PopupMenu(&menu, dialog.ScreenToClient(screenPosition));
}

void HandleMouse(PreviewMouseState& state, norqs::VxToolPreviewCtrl& preview, wxWindow& dialog,
                 const wxMouseEvent& event) {
  const wxEventType type = event.GetEventType();
  // A middle-button release ends a drag wherever it happens, even outside the preview.
  if (type == wxEVT_MIDDLE_UP) {
    state.dragging = 0;
    return;
  }
  const wxRect rectangle = PreviewRectangle(dialog);
  const wxPoint position = ScreenPosition(event);
  if (!rectangle.Contains(position)) return;

  if (type == wxEVT_LEFT_DOWN) {
    // Each left click alternates between a fit of the cutting part and the front view.
    if (!state.fitShown) {
      preview.ViewFit(kAnimate, kCuttingPart);
      state.fitShown = true;
    } else {
      preview.ViewFront(kAnimate);
      state.fitShown = false;
    }
  } else if (type == wxEVT_RIGHT_UP) {
    ShowFitMenu(dialog, position);
  } else if (type == wxEVT_MIDDLE_DOWN) {
    if (!event.ShiftDown()) return;
    state.dragging = 1;
    state.lastPoint = {position.x, position.y};
  } else if (type == wxEVT_MOTION) {
    // Dragging needs Shift held during the motion as well as at the middle press.
    if (!event.ShiftDown() || state.dragging != 1) return;
    if (position.x == state.lastPoint.x && position.y == state.lastPoint.y) return;
    // The rectangle holds the position, so it has an area.
    const double dx = static_cast<double>(state.lastPoint.x - position.x) / rectangle.width;
    const double dy = -static_cast<double>(state.lastPoint.y - position.y) / rectangle.height;
    preview.ViewOffset(dx, dy, kNoAnimation);
    state.lastPoint = {position.x, position.y};
  } else if (type == wxEVT_MOUSEWHEEL && event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL) {
    // Only the low 16 bits of the rotation count: a positive value zooms in, and zero or a
    // negative value zooms out.
    if (static_cast<short>(event.GetWheelRotation()) > 0) {
      preview.ViewZoom(kNoAnimation);
    } else {
      preview.ViewUnZoom(kNoAnimation);
    }
  }
}

}  // namespace

void HandlePreviewMessage(PreviewMouseState& state, norqs::VxToolPreviewCtrl& preview, wxWindow& dialog,
                          const wxEvent& event) {
  if (event.GetEventType() == wxEVT_MENU) {
    // The menu's fit takes the whole tool, unlike the left click's fit of the cutting part.
    if (event.GetId() == kPreviewFitCommand) preview.ViewFit(kAnimate, kWholeTool);
    return;
  }
  if (const auto* mouse = dynamic_cast<const wxMouseEvent*>(&event))
    HandleMouse(state, preview, dialog, *mouse);
}

}  // namespace browser
