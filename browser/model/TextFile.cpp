/*
 * Moves text between the browser's UTF-8 and CP932 files with CR LF line ends. Both write paths
 * pass through ToTextModeCp932. ReadFileBytes loads a whole file, which ReadTextLines splits at LF
 * and converts back to UTF-8. WriteTextFileOutcome either hands the bytes to ReplaceFileContents
 * or truncates and writes in place, telling a failed open from a failed write; WriteTextFile
 * reduces that to a bool.
 */
#include "browser/model/TextFile.h"

#include <fstream>

#include "platform/files/ReplaceFile.h"
#include "platform/text/CodePage.h"

namespace browser {

std::string ToTextModeCp932(std::string_view utf8) {
  const std::string cp932 = platform::text::Utf8ToCp932(utf8);
  std::string bytes;
  // One sixteenth extra is room for the added CRs: 160 bytes reserve 170. More CRs only grow the
  // string.
  bytes.reserve(cp932.size() + cp932.size() / 16);
  for (char c : cp932) {
    // The CR goes in after conversion. A CP932 trail byte is never 0x0A, so every LF seen here is
    // a real line end.
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The stream's own read turns a failing read (a folder, an I/O error) into
  // its bad state; reading through its buffer directly would throw.
  std::string bytes;
  char buffer[16 * 1024];
  // The last partial read sets failbit but still has gcount > 0, so its tail is kept. A 20000-byte
  // file reads 16384, then 3616, then 0, which ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  // Reaching the end sets eof and fail, which is normal; only badbit means the read failed.
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  const std::optional<std::string> content = ReadFileBytes(path);
  if (!content) return false;
  const std::string& bytes = *content;
  std::size_t start = 0;
  // An empty file yields no lines, and a final LF adds no empty line: "a\r\nb\n" gives "a" and
  // "b".
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const bool hasLineEnd = end != std::string::npos;
    if (!hasLineEnd) end = bytes.size();
    std::size_t length = end - start;
    // The length > 0 test keeps end - 1 inside this line; a lone CR elsewhere is kept.
    if (hasLineEnd && length > 0 && bytes[end - 1] == '\r') --length;
    lines.push_back(platform::text::Cp932ToUtf8(std::string_view(bytes).substr(start, length)));
    start = end + 1;
  }
  return true;
}

WriteOutcome WriteTextFileOutcome(const std::string& path, std::string_view utf8, WriteMode mode) {
  if (mode == WriteMode::Replace) {
    // Every failure here is reported as NotOpened.
    return platform::files::ReplaceFileContents(path, ToTextModeCp932(utf8)) ? WriteOutcome::Written
                                                                             : WriteOutcome::NotOpened;
  }
  // Binary mode, so the stream adds no CR of its own to the CR LF already built.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return WriteOutcome::NotOpened;
  const std::string bytes = ToTextModeCp932(utf8);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // An explicit close flushes, so a failed flush shows in fail() before the outcome is chosen.
  out.close();
  return out.fail() ? WriteOutcome::Failed : WriteOutcome::Written;
}

bool WriteTextFile(const std::string& path, std::string_view utf8, WriteMode mode) {
  return WriteTextFileOutcome(path, utf8, mode) == WriteOutcome::Written;
}

}  // namespace browser
