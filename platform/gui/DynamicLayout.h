#pragma once
// Resize rule for a dialog's controls: when the dialog's client area changes size, each
// control registered here moves by a share of the change and grows by a share of it, every
// share a percentage 0..100 per direction (the template's move/size percentages).
//
//   DynamicLayout layout(dialog);                 // reference: the current client size
//   layout.Add(*okButton, {100, 100}, {0, 0});    // follows the lower right corner
//   layout.Add(*list, {0, 0}, {70, 100});         // 70 % of the width change, all of the height
//
// A client area smaller than the reference counts as the reference: controls never move
// left of or shrink below their template place. Dialogs made from a template with shares get
// one automatically (platform::gui::Dialog).

#include <wx/gdicmn.h>

#include <vector>

#include "platform/gui/GuiApi.h"

class wxSizeEvent;
class wxWindow;

namespace platform::gui {

// A share of the size change in percent, per direction.
struct LayoutShare {
  int x = 0;
  int y = 0;
  bool IsZero() const { return x == 0 && y == 0; }
};

class PLATFORM_GUI_API DynamicLayout {
 public:
  // Follows `container`'s size events from now on; the reference is its current client size.
  explicit DynamicLayout(wxWindow& container);
  ~DynamicLayout();
  DynamicLayout(const DynamicLayout&) = delete;
  DynamicLayout& operator=(const DynamicLayout&) = delete;

  // Registers a child of the container with its current place as the reference place.
  void Add(wxWindow& control, LayoutShare move, LayoutShare grow);

  // Places every control for the container's current client size.
  void Adjust();

  // Places every control for the container's current client size, a smaller one too, and
  // takes that size and those places as the reference: a dialog that opens smaller than its
  // template, on a small screen, keeps the controls that follow its corner in view.
  void OpenAtCurrentSize();

 private:
  struct Item {
    wxWindow* control;
    wxRect reference;  // pixels, in the container's client coordinates
    LayoutShare move;
    LayoutShare grow;
  };

  // Places every control for a change of the container's size by `change` from the
  // reference size; `asReference` takes the new places as the reference places.
  void Place(const wxSize& change, bool asReference);
  void OnSize(wxSizeEvent& event);

  wxWindow& container;
  wxSize referenceSize;
  std::vector<Item> items;
};

}  // namespace platform::gui
