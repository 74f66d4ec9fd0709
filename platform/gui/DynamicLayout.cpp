#include "platform/gui/DynamicLayout.h"

#include <wx/window.h>

#include <algorithm>

namespace platform::gui {
namespace {

// The share of a change in whole pixels, rounded to nearest.
int Share(int change, int percent) {
  const long long scaled = static_cast<long long>(change) * percent;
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
  const wxSize size = container.GetClientSize();
  const int dx = std::max(0, size.x - referenceSize.x);
  const int dy = std::max(0, size.y - referenceSize.y);
  for (const Item& item : items) {
    const wxRect& r = item.reference;
    item.control->SetSize(r.x + Share(dx, item.move.x), r.y + Share(dy, item.move.y),
                          r.width + Share(dx, item.grow.x), r.height + Share(dy, item.grow.y),
                          wxSIZE_ALLOW_MINUS_ONE);
  }
}

void DynamicLayout::OpenAtCurrentSize() {
  const wxSize size = container.GetClientSize();
  const int dx = size.x - referenceSize.x;
  const int dy = size.y - referenceSize.y;
  for (Item& item : items) {
    const wxRect& r = item.reference;
    item.reference =
        wxRect(r.x + Share(dx, item.move.x), r.y + Share(dy, item.move.y),
               std::max(0, r.width + Share(dx, item.grow.x)), std::max(0, r.height + Share(dy, item.grow.y)));
    item.control->SetSize(item.reference, wxSIZE_ALLOW_MINUS_ONE);
  }
  referenceSize = size;
}

void DynamicLayout::OnSize(wxSizeEvent& event) {
  Adjust();
  event.Skip();  // the container's own size handling still runs
}

}  // namespace platform::gui
