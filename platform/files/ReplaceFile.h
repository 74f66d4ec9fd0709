#pragma once
// Replacing a file's whole content so that an interrupted save (a full disk, a crash, a cut
// power) never leaves a half-written file: the old content or the new one, nothing between.

#include <string>
#include <string_view>

namespace platform::files {

// Writes `bytes` to a new file beside `path`, flushes it to the disk and renames it over
// `path`. A path that is a symbolic link replaces the file it points to; an existing file
// keeps its permissions. False, with `path` unchanged and no temporary file left, when any
// step fails or `path` is something other than a regular file (a folder, a device).
bool ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace platform::files
