/*
 * Reads a rectangle of the root window back from the X server and turns each pixel into three
 * 0-255 bytes, whatever the server's pixel layout, by using the colour masks of the returned
 * image. HasContent and WaitForSteadyPicture work only on those bytes. The first tells a drawn
 * picture from a plain background. The second rereads the same rectangle until an accepted picture
 * stops changing.
 */
#include "platform/testing/ScreenPixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <unordered_map>

#include "platform/testing/WaitUntil.h"

namespace platform::testing {
namespace {

// The channel of a pixel under `mask`, scaled to 0-255.
unsigned char Channel(unsigned long pixel, unsigned long mask) {
  // Without this check the shift search below would not stop and the division would have no
  // maximum to divide by.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long maximum = mask >> shift;
  // For a 16-bit red mask 0xF800, shift is 11 and maximum is 31, so a raw 16 becomes 16 * 255 / 31
  // = 131 and a raw 31 becomes 255.
  return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / maximum);
}

}  // namespace

ScreenRect WholeScreen(Display* display) {
  if (display == nullptr) return {};
  return {0, 0, DisplayWidth(display, DefaultScreen(display)),
          DisplayHeight(display, DefaultScreen(display))};
}

Picture ReadScreen(Display* display, const ScreenRect& rect) {
  const ScreenRect screen = WholeScreen(display);
  // A rect at x -10 of width 50 on a screen 1024 wide reads columns 0 to 40. With a null display
  // the screen is 0 by 0, so every bound clamps to 0 and the picture comes back empty below.
  const int left = std::clamp(rect.x, 0, screen.width), top = std::clamp(rect.y, 0, screen.height);
  const int right = std::clamp(rect.x + rect.width, 0, screen.width);
  const int bottom = std::clamp(rect.y + rect.height, 0, screen.height);
  Picture picture;
  if (right <= left || bottom <= top) return picture;
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), left, top, static_cast<unsigned>(right - left),
                static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
  if (image == nullptr) return picture;
  picture.width = right - left;
  picture.height = bottom - top;
  picture.rgb.reserve(static_cast<std::size_t>(picture.width) * picture.height * 3);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      picture.rgb.push_back(Channel(pixel, image->red_mask));
      picture.rgb.push_back(Channel(pixel, image->green_mask));
      picture.rgb.push_back(Channel(pixel, image->blue_mask));
    }
  }
  XDestroyImage(image);
  return picture;
}

bool HasContent(const Picture& picture, int minimumPixels) {
  std::unordered_map<unsigned long, int> counts;
  int most = 0;
  // Each pixel's colour is packed into one number so the counts can be keyed on it; `most` ends as
  // the count of the commonest colour.
  for (std::size_t i = 0; i + 2 < picture.rgb.size(); i += 3) {
    const unsigned long colour = (static_cast<unsigned long>(picture.rgb[i]) << 16) |
                                 (static_cast<unsigned long>(picture.rgb[i + 1]) << 8) | picture.rgb[i + 2];
    most = std::max(most, ++counts[colour]);
  }
  // Take 100 pixels of which 90 share one colour: that leaves 10 that differ, which is not above
  // the default 20, so the result is false.
  return static_cast<int>(picture.rgb.size() / 3) - most > minimumPixels;
}

std::optional<Picture> WaitForSteadyPicture(Display* display, const ScreenRect& rect,
                                            const std::function<bool(const Picture&)>& accept,
                                            int timeoutMs) {
  constexpr int kSteadyReads = 4;
  Picture last;
  int steady = 0;
  const bool settled = WaitUntil(
      [&] {
        Picture now = ReadScreen(display, rect);
        // An empty, refused or changed read restarts the count. The first non-empty read never
        // equals the default `last`, so reaching four takes five equal reads in a row, about a
        // quarter second with the 50 ms sleeps.
        steady = !now.Empty() && accept(now) && now == last ? steady + 1 : 0;
        last = std::move(now);
        return steady >= kSteadyReads;
      },
      timeoutMs, [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
  return settled ? std::optional<Picture>(last) : std::nullopt;
}

}  // namespace platform::testing
