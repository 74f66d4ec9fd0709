/*
 * Writes pictures read from the screen as 8-bit RGB PNG files under the folder that the build
 * names in CINDRAL_SCREENSHOT_FOLDER, one row of the picture's bytes at a time.
 */
#include "platform/testing/Screenshot.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace platform::testing {

std::string ScreenshotPath(const std::string& name) {
  // The macro is joined to "/" by literal concatenation, so the build must define it as a string
  // literal.
  return std::string(CINDRAL_SCREENSHOT_FOLDER "/") + name;
}

bool SavePng(const Picture& picture, const std::string& path) {
  if (picture.Empty()) return false;
  const std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // libpng reports a failure by jumping back here with a nonzero setjmp result. The structures are
  // then freed, and the unique_ptr closes the file.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    return false;
  }
  png_init_io(png, out.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
               8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y) {
    // Row y starts y * width * 3 bytes in, so for width 4, row 2 starts at byte 24.
    png_write_row(png, picture.rgb.data() + static_cast<std::size_t>(y) * picture.width * 3);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool SaveScreenshot(_XDisplay* display, const std::string& name) {
  return SaveScreenshot(display, WholeScreen(display), name);
}

bool SaveScreenshot(_XDisplay* display, const ScreenRect& rect, const std::string& name) {
  // A null display returns false before any read. An empty read makes SavePng return false without
  // opening a file.
  return display != nullptr && SavePng(ReadScreen(display, rect), ScreenshotPath(name));
}

}  // namespace platform::testing
