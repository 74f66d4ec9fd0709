#pragma once
// Screenshots for people to look at: PNG files in the build folder.

#include <string>

#include "platform/testing/ScreenPixels.h"

struct _XDisplay;

namespace platform::testing {

// The path of the screenshot `name` ("options-form.png") in the build folder.
std::string ScreenshotPath(const std::string& name);

// Writes `picture` as a PNG file at `path`; false when it is empty or cannot be written.
bool SavePng(const Picture& picture, const std::string& path);

// Saves what the screen shows (of `rect`) as the screenshot `name`.
bool SaveScreenshot(_XDisplay* display, const std::string& name);
bool SaveScreenshot(_XDisplay* display, const ScreenRect& rect, const std::string& name);

}  // namespace platform::testing
