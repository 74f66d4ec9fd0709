// browser_screen_recorder PREFIX: what the X screen shows at the moment it runs, for tests that
// look at the screen while the program under test is blocked (a recording selector runs it).
// Writes PREFIX.windows, the top-level windows as WriteWindowLines gives them, and PREFIX.ppm,
// the whole screen as a binary PPM image. Exits 1 when the display cannot be opened or read.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "browser/tests/gui/XWindowList.h"

namespace {

// The colour channel of `pixel` under `mask`, scaled to 0..255.
unsigned char Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / (mask >> shift));
}

bool WriteScreen(Display* display, const std::string& path) {
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, root, &attributes)) return false;
  XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return false;
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << image->width << ' ' << image->height << "\n255\n";
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      const char rgb[3] = {static_cast<char>(Channel(pixel, image->red_mask)),
                           static_cast<char>(Channel(pixel, image->green_mask)),
                           static_cast<char>(Channel(pixel, image->blue_mask))};
      out.write(rgb, 3);
    }
  }
  XDestroyImage(image);
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: browser_screen_recorder PREFIX\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  const std::string prefix = argv[1];
  std::ofstream windows(prefix + ".windows");
  browser::testing::WriteWindowLines(windows, browser::testing::TopLevelWindows(display));
  windows.close();
  const bool written = static_cast<bool>(windows) && WriteScreen(display, prefix + ".ppm");
  XCloseDisplay(display);
  return written ? 0 : 1;
}
