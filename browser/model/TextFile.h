#pragma once
// Text files of the browser: UTF-8 inside, CP932 bytes on disk, written and
// read the way a text-mode stream does it ("\n" on disk is CR LF).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace browser {

// The CP932 bytes that a text-mode stream writes for a UTF-8 text: every "\n"
// becomes CR LF; a character CP932 lacks becomes '?'.
std::string ToTextModeCp932(std::string_view utf8);

// The whole file's bytes; nothing when it cannot be opened or read (a folder,
// an I/O error). Never throws.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Reads the lines of a CP932 text file into UTF-8 texts: a line ends at LF,
// a CR just before the LF is dropped, a last line without line end counts.
// False when the file cannot be opened or read (the list is then left as it
// was).
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);

// Truncate rewrites the file in place, Replace writes a new file beside it and
// renames it over the old one, so that a failed save leaves the old file whole
// (the way every settings file is saved).
enum class WriteMode { Truncate, Replace };

// How a write ended: written and closed; not opened (the file is as it was);
// or opened, but the write or the close failed (the file may be cut short).
enum class WriteOutcome { Written, NotOpened, Failed };

// Writes a UTF-8 text as CP932 through text-mode line ends, creating the file
// when missing.
WriteOutcome WriteTextFileOutcome(const std::string& path, std::string_view utf8, WriteMode mode);

// The same; true only when the file was opened, written and closed.
bool WriteTextFile(const std::string& path, std::string_view utf8, WriteMode mode);

}  // namespace browser
