#include "browser/model/IniFile.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "browser/model/IniSettings.h"
#include "browser/model/TextFile.h"
#include "platform/files/ReplaceFile.h"

namespace browser {

bool ReadIniLines(const std::string& path, std::vector<std::string>& lines) {
  std::vector<std::string> all;
  if (!ReadTextLines(path, all)) return false;
  for (std::string& line : all) {
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return true;
}

void AppendIniLine(const std::string& path, const std::string& line) {
  // The whole file is written anew: an append cut short by a full disk would leave a
  // shortened value ("holderDia@:@2") for every later start.
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  std::optional<std::string> bytes = exists ? ReadFileBytes(path) : std::string();
  if (!bytes) return;
  const bool endsWithoutLineEnd = !bytes->empty() && bytes->back() != '\n';
  *bytes += ToTextModeCp932((endsWithoutLineEnd ? "\n" : "") + line + "\n");
  platform::files::ReplaceFileContents(path, *bytes);
}

bool SaveIniValue(const std::string& path, const std::string& key, const std::string& value) {
  std::vector<std::string> lines;
  // A missing file gives an empty list; one that exists but cannot be read
  // must not be replaced by the one line of this key.
  std::error_code error;
  if (!ReadIniLines(path, lines) && std::filesystem::exists(path, error)) return false;

  const std::string keyWithSeparator = key + std::string(IniSettings::kSeparator);
  const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.starts_with(keyWithSeparator);
  });
  if (found != lines.end()) {
    *found = keyWithSeparator + value;
  } else {
    lines.push_back(keyWithSeparator + value);
  }

  std::string text;
  for (const std::string& line : lines) {
    for (char c : line) {
      if (c != '\r' && c != '\n') text += c;
    }
    text += '\n';
  }
  return WriteTextFile(path, text, WriteMode::Replace);
}

}  // namespace browser
