#pragma once
// Line-level access to ini.txt: each setting is one line "key@:@value".

#include <string>
#include <vector>

namespace browser {

// The file's non-empty lines in order, appended to `lines`. False when the
// file cannot be opened.
bool ReadIniLines(const std::string& path, std::vector<std::string>& lines);

// Adds `line` and a line end at the end of the file (created when missing).
// A last line without line end (a hand-edited file) gets one first, so the
// new line never joins it. The file is replaced whole: after a failure (a full
// disk) it is as it was. Nothing happens when it cannot be read.
void AppendIniLine(const std::string& path, const std::string& line);

// Replaces the first line that begins with key + "@:@" by key + "@:@" + value,
// or adds that line at the end; empty lines are dropped, every other line is
// kept. False when the file exists but cannot be read, or cannot be written
// (it is then unchanged).
bool SaveIniValue(const std::string& path, const std::string& key, const std::string& value);

}  // namespace browser
