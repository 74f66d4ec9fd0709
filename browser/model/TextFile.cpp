#include "browser/model/TextFile.h"

#include <fstream>
#include <iterator>

#include "platform/text/CodePage.h"

namespace browser {

std::string ToTextModeCp932(std::string_view utf8) {
  const std::string cp932 = platform::text::Utf8ToCp932(utf8);
  std::string bytes;
  bytes.reserve(cp932.size() + cp932.size() / 16);
  for (char c : cp932) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const bool hasLineEnd = end != std::string::npos;
    if (!hasLineEnd) end = bytes.size();
    std::size_t length = end - start;
    if (hasLineEnd && length > 0 && bytes[end - 1] == '\r') --length;
    lines.push_back(platform::text::Cp932ToUtf8(std::string_view(bytes).substr(start, length)));
    start = end + 1;
  }
  return true;
}

WriteOutcome WriteTextFileOutcome(const std::string& path, std::string_view utf8, WriteMode mode) {
  const auto openMode = std::ios::binary | (mode == WriteMode::Append ? std::ios::app : std::ios::trunc);
  std::ofstream out(path, openMode);
  if (!out) return WriteOutcome::NotOpened;
  const std::string bytes = ToTextModeCp932(utf8);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return out.fail() ? WriteOutcome::Failed : WriteOutcome::Written;
}

bool WriteTextFile(const std::string& path, std::string_view utf8, WriteMode mode) {
  return WriteTextFileOutcome(path, utf8, mode) == WriteOutcome::Written;
}

bool EndsWithoutLineEnd(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  return in.get() != '\n';
}

}  // namespace browser
