#pragma once
// Reads the tool file that the browser writes: CP932 text, a tool per three
// lines tagged "100 - '", "200 - '" and "300 - '", fields split at apostrophes.

#include <string>
#include <vector>

#include "chook/ToolFileRecord.h"

namespace chook {

// Appends one record per tool of the file to `records`, in file order; a tool
// counts once its cutting-data line is read. Returns false, after telling the
// user, when the file cannot be opened or read (a folder, an I/O error); true
// otherwise, also for a file without tools. Unreadable numbers read as 0, missing fields stay empty.
bool ReadToolFile(const std::string& path, std::vector<ToolFileRecord>& records);

// A real number cut to a whole number (toward zero, clamped to 32 bits), so
// that exponent forms such as "1e+06" keep their value.
int ReadRealAsWholeNumber(const std::string& field);

}  // namespace chook
