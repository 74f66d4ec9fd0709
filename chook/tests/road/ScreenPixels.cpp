/*
 * Reads screen pixels from the default X display as RGB triples and builds test checks on them:
 * saving the whole screen as a PNG, telling whether a region shows more than one colour, and
 * polling a region until its picture is accepted and stays the same. Each read opens and closes
 * its own display connection, so the functions share no state. ScreenPixels clips the wanted
 * rectangle to the screen before asking X. The waits poll Snapshot every 50 ms, and an empty
 * snapshot never counts as steady.
 */
#include "chook/tests/road/XSession.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

// The channel of a pixel under the mask, scaled to 0-255.
unsigned char Channel(unsigned long pixel, unsigned long mask) {
  // With a zero mask the shift loop below would never end, so a missing channel reads as 0.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long maximum = mask >> shift;
  return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / maximum);
}

bool WritePng(const std::string& file, int width, int height, const std::vector<unsigned char>& rgb) {
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // libpng jumps back here on a write error; the structs are freed and false returned, while the
  // file is closed by its unique_ptr.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    return false;
  }
  png_init_io(png, out.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // Each row is width * 3 bytes, so `rgb` must hold height such rows.
    png_write_row(png, rgb.data() + static_cast<std::size_t>(y) * width * 3);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Declared ahead because ScreenPixels measures the screen before this is defined.
road::WindowGeometry WholeScreen();

// The screen's pixels in the rectangle as RGB triples, row by row; the part
// of the rectangle on the screen only (beyond it X would refuse the request).
std::optional<std::vector<unsigned char>> ScreenPixels(const road::WindowGeometry& wanted) {
  const road::WindowGeometry screen = WholeScreen();
  road::WindowGeometry region = wanted;
  region.x = std::clamp(region.x, 0, screen.width);
  region.y = std::clamp(region.y, 0, screen.height);
  // Width and height shrink to what fits past the clamped corner: x 1000 and width 100 on a
  // 1024-wide screen reads 24 columns.
  region.width = std::min(region.width, screen.width - region.x);
  region.height = std::min(region.height, screen.height - region.y);
  // A rectangle wholly off the screen gives no pixels, which Snapshot turns into an empty vector.
  if (region.width <= 0 || region.height <= 0) return std::nullopt;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return std::nullopt;
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), region.x, region.y, static_cast<unsigned>(region.width),
                static_cast<unsigned>(region.height), AllPlanes, ZPixmap);
  std::optional<std::vector<unsigned char>> rgb;
  if (image != nullptr) {
    // The result holds a vector only when X returned an image; a failed read stays nullopt.
    rgb.emplace();
    rgb->reserve(static_cast<std::size_t>(region.width) * region.height * 3);
    for (int y = 0; y < region.height; ++y) {
      for (int x = 0; x < region.width; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        rgb->push_back(Channel(pixel, image->red_mask));
        rgb->push_back(Channel(pixel, image->green_mask));
        rgb->push_back(Channel(pixel, image->blue_mask));
      }
    }
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return rgb;
}

road::WindowGeometry WholeScreen() {
  road::WindowGeometry screen;
  if (Display* display = XOpenDisplay(nullptr)) {
    screen.width = DisplayWidth(display, DefaultScreen(display));
    screen.height = DisplayHeight(display, DefaultScreen(display));
    XCloseDisplay(display);
  }
  return screen;
}

}  // namespace

namespace road {

bool SaveScreenshot(const std::string& pngFile) {
  const WindowGeometry screen = WholeScreen();
  // Only a screen measured with a positive width is read; otherwise no file is written and false
  // is returned.
  const auto rgb = screen.width > 0 ? ScreenPixels(screen) : std::nullopt;
  return rgb && WritePng(pngFile, screen.width, screen.height, *rgb);
}

bool RegionHasContent(const WindowGeometry& region, int minimumPixels) {
  const auto rgb = ScreenPixels(region);
  if (!rgb || rgb->empty()) return false;
  std::map<unsigned long, int> counts;
  for (std::size_t i = 0; i + 2 < rgb->size(); i += 3) {
    // Packs the three channels into one 24-bit key so each distinct colour is counted once.
    ++counts[(static_cast<unsigned long>((*rgb)[i]) << 16) | ((*rgb)[i + 1] << 8) | (*rgb)[i + 2]];
  }
  int most = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count);
  // Content means more than `minimumPixels` pixels differ from the commonest colour: 100 pixels
  // with 90 of the background and a minimum of 5 leaves 10, so true.
  return static_cast<int>(rgb->size() / 3) - most > minimumPixels;
}

std::vector<unsigned char> Snapshot(const WindowGeometry& region) {
  return ScreenPixels(region).value_or(std::vector<unsigned char>());
}

namespace {

// Polls the rectangle until `accept` holds for a picture that then stays the
// same for a few polls.
bool WaitForSteady(const WindowGeometry& region, int timeoutMs,
                   const std::function<bool(const std::vector<unsigned char>&)>& accept) {
  constexpr int kSteadyPolls = 4;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::vector<unsigned char> last;
  int steady = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    const std::vector<unsigned char> now = Snapshot(region);
    // A poll counts only when it is accepted and equals the previous one, so success needs five
    // identical accepted snapshots in a row, about 200 ms apart at best.
    steady = !now.empty() && accept(now) && now == last ? steady + 1 : 0;
    if (steady >= kSteadyPolls) return true;
    last = now;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace

bool WaitForChange(const WindowGeometry& region, const std::vector<unsigned char>& before, int timeoutMs) {
  // Succeeds once the region differs from `before` and then holds still.
  return WaitForSteady(region, timeoutMs,
                       [&](const std::vector<unsigned char>& now) { return now != before; });
}

bool WaitForSteadyContent(const WindowGeometry& region, int timeoutMs) {
  // The accept check reads the region again rather than using the snapshot it is given.
  return WaitForSteady(region, timeoutMs,
                       [&](const std::vector<unsigned char>&) { return RegionHasContent(region); });
}

}  // namespace road
