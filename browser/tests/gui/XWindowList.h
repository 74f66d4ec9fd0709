#pragma once
// The top-level windows of the X screen as a test sees them from outside: which are shown,
// where, of which kind and under which title; read from the display or from the lines that
// browser_screen_recorder wrote.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

struct _XDisplay;

namespace browser::testing {

struct XTopWindow {
  unsigned long id = 0;
  bool viewable = false;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string type = "-";  // the first _NET_WM_WINDOW_TYPE atom ("_NET_WM_WINDOW_TYPE_TOOLTIP"), or "-"
  std::string name;        // the title, UTF-8
};

// The children of the root window, bottom to top.
std::vector<XTopWindow> TopLevelWindows(_XDisplay* display);

// One line per window: id, viewable 0 or 1, x, y, width, height, type, name.
void WriteWindowLines(std::ostream& out, const std::vector<XTopWindow>& windows);
std::vector<XTopWindow> ReadWindowLines(std::istream& in);

// The shown windows among `windows` whose type is `type` ("_NET_WM_WINDOW_TYPE_TOOLTIP").
std::vector<XTopWindow> ShownOfType(const std::vector<XTopWindow>& windows, const std::string& type);

// True when the window `id` is among `windows` and shown.
bool IsShown(const std::vector<XTopWindow>& windows, unsigned long id);

}  // namespace browser::testing
