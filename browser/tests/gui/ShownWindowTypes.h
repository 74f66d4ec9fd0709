#pragma once
// The shown top-level windows of the X display with the type that their program gives them
// (a tooltip, a dialog ...), and the lines in which browser_screen_recorder writes them down.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

struct _XDisplay;

namespace browser::testing {

inline constexpr const char* kToolTipWindowType = "_NET_WM_WINDOW_TYPE_TOOLTIP";

struct TypedWindow {
  unsigned long id = 0;
  std::string type = "-";  // the first _NET_WM_WINDOW_TYPE atom by name, or "-"
  std::string title;
};

// The shown top-level windows, bottom to top.
std::vector<TypedWindow> ShownWindowTypes(_XDisplay* display);

// True when a window of `type` is among `windows`.
bool AnyOfType(const std::vector<TypedWindow>& windows, const std::string& type);

// One line per window: id, type, title.
void WriteWindowLines(std::ostream& out, const std::vector<TypedWindow>& windows);
std::vector<TypedWindow> ReadWindowLines(std::istream& in);

}  // namespace browser::testing
