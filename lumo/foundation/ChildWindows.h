#pragma once
// The direct children of a window.

#include <vector>

class wxWindow;

namespace lumo::os {

// The direct children of `window` in Z order (for a dialog: template order);
// grandchildren are not included.
std::vector<wxWindow*> GetChildWindows(const wxWindow& window);

}  // namespace lumo::os
