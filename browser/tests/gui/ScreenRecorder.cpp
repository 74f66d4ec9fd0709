// browser_screen_recorder PREFIX: what the X screen shows at the moment it runs, for tests that
// look at the screen while the program under test is blocked (a recording selector runs it).
// Writes PREFIX.windows, the shown top-level windows as WriteWindowLines gives them, and
// PREFIX.png, the whole screen. Exits 1 when the display cannot be opened or read.
#include <cstdio>
#include <fstream>
#include <string>

#include "browser/tests/gui/ShownWindowTypes.h"
#include "platform/testing/ScreenPixels.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/XConnection.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: browser_screen_recorder PREFIX\n", stderr);
    return 2;
  }
  const platform::testing::XConnection screen;
  if (!screen.IsOpen()) return 1;
  const std::string prefix = argv[1];
  std::ofstream windows(prefix + ".windows");
  browser::testing::WriteWindowLines(windows, browser::testing::ShownWindowTypes(screen.Display()));
  windows.close();
  const platform::testing::Picture picture =
      platform::testing::ReadScreen(screen.Display(), platform::testing::WholeScreen(screen.Display()));
  return windows && platform::testing::SavePng(picture, prefix + ".png") ? 0 : 1;
}
