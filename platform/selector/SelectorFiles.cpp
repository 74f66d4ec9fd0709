/*
 * Reads and writes the CP932 files the selector exchanges with the browser, and picks the
 * condition file for a scripted run. Text is converted to and from UTF-8 at the file boundary, so
 * the rest of the selector works in UTF-8.
 */
#include "platform/selector/SelectorFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/text/CodePage.h"

namespace platform::selector {

std::vector<std::string> ReadCp932Lines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // Drops the CR of a CR LF line end before conversion. A file that cannot be opened gives no
    // lines, because the first getline fails.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(platform::text::Cp932ToUtf8(line));
  }
  return lines;
}

bool WriteCp932Text(const std::string& path, const std::string& text) {
  std::string bytes;
  for (const char c : platform::text::Utf8ToCp932(text)) {
    // Each LF becomes CR LF after conversion to CP932, so the written bytes have Windows line
    // ends.
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Checked after close, so a write or flush that failed, for example on a full disk, returns
  // false.
  return static_cast<bool>(out);
}

bool TakeScriptedCondition(const std::string& fileList, std::string& condition) {
  std::vector<std::string> existing;
  std::stringstream list(fileList);
  std::error_code error;
  for (std::string file; std::getline(list, file, ':');)
    if (!file.empty() && std::filesystem::is_regular_file(file, error)) existing.push_back(file);
  if (existing.empty()) return false;
  std::ifstream in(existing.front(), std::ios::binary);
  condition.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // The file is removed only when a later file exists, so the last one stays and answers every run
  // after.
  if (existing.size() > 1) std::filesystem::remove(existing.front(), error);
  return true;
}

}  // namespace platform::selector
