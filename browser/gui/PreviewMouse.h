#pragma once
// The mouse handling of a dialog's 3D preview, shared by the main dialog and
// the detail dialog: a left click frames the cutting part and then the front
// view, the right button offers "フィット" (the whole tool), Shift + middle
// drag pans, the wheel zooms.

class wxEvent;
class wxWindow;

namespace norqs {
class VxToolPreviewCtrl;
}

namespace browser {

// One per dialog with a preview; all fields 0 at construction.
struct PreviewMouseState {
  struct ScreenPoint {
    int x = 0;
    int y = 0;
  };

  int dragging = 0;       // 1 while a Shift + middle-button drag is under way
  ScreenPoint lastPoint;  // screen pixels of the last drag step
  bool fitShown = false;  // the last left click framed the cutting part
};

// The preview control of both dialogs, in the place and with the id of the template's frame.
inline constexpr int IDC_PREVIEW = 1085;
// The popup item "フィット": the class library's command 57635 (0xE123) with
// its top bit dropped, as wx menu ids stay below 0x7FFF.
constexpr int kPreviewFitCommand = 0x6123;

// Looks at one event that reaches `dialog` or one of its windows (its
// pre-translation) and drives `preview` from it. The preview rectangle is the
// screen rectangle of the dialog's window IDC_PREVIEW. Never consumes the event: the
// caller passes it on whatever happened.
void HandlePreviewMessage(PreviewMouseState& state, norqs::VxToolPreviewCtrl& preview, wxWindow& dialog,
                          const wxEvent& event);

}  // namespace browser
