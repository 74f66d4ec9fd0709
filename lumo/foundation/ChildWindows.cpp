/*
 * Copies a window's wxWidgets child list into a vector of pointers, in the list's order.
 */
#include "lumo/foundation/ChildWindows.h"

#include <wx/window.h>

namespace lumo::os {

std::vector<wxWindow*> GetChildWindows(const wxWindow& window) {
  const wxWindowList& children = window.GetChildren();
  return std::vector<wxWindow*>(children.begin(), children.end());
}

}  // namespace lumo::os
