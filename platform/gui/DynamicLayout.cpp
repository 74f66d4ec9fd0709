/*
 * Keeps registered controls placed against a reference client size. The constructor records the
 * size and binds the size event; Add records each control's rectangle; every resize moves and
 * grows each control by its percentage shares of the change. The container must outlive the
 * layout, because the destructor unbinds from it.
 */
#include "platform/gui/DynamicLayout.h"

#include <wx/window.h>

#include <algorithm>

namespace platform::gui {
namespace {

// The share of a change in whole pixels, rounded to nearest.
int Share(int change, int percent) {
  const long long scaled = static_cast<long long>(change) * percent;
  // Share(15, 70) = (1050 + 50) / 100 = 11, and Share(-15, 70) = -11.
  return static_cast<int>((scaled + (scaled >= 0 ? 50 : -50)) / 100);
}

}  // namespace

DynamicLayout::DynamicLayout(wxWindow& container)
    : container(container), referenceSize(container.GetClientSize()) {
  container.Bind(wxEVT_SIZE, &DynamicLayout::OnSize, this);
}

DynamicLayout::~DynamicLayout() { container.Unbind(wxEVT_SIZE, &DynamicLayout::OnSize, this); }

void DynamicLayout::Add(wxWindow& control, LayoutShare move, LayoutShare grow) {
  items.push_back({&control, control.GetRect(), move, grow});
}

void DynamicLayout::Adjust() {
  const wxSize change = container.GetClientSize() - referenceSize;
  // A smaller client area is clamped to no change, so controls never move left or shrink below
  // their reference.
  Place(wxSize(std::max(0, change.x), std::max(0, change.y)), false);
}

void DynamicLayout::OpenAtCurrentSize() {
  const wxSize size = container.GetClientSize();
  // The change is not clamped here, so controls follow a smaller size before it becomes the new
  // reference.
  Place(size - referenceSize, true);
  referenceSize = size;
}

void DynamicLayout::Place(const wxSize& change, bool asReference) {
  for (Item& item : items) {
    const wxRect& r = item.reference;
    const wxRect placed(r.x + Share(change.x, item.move.x), r.y + Share(change.y, item.move.y),
                        std::max(0, r.width + Share(change.x, item.grow.x)),
                        std::max(0, r.height + Share(change.y, item.grow.y)));
    item.control->SetSize(placed, wxSIZE_ALLOW_MINUS_ONE);
    if (asReference) item.reference = placed;
  }
}

void DynamicLayout::OnSize(wxSizeEvent& event) {
  Adjust();
  event.Skip();  // the container's own size handling still runs
}

}  // namespace platform::gui
