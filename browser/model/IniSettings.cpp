/*
 * Loads ini.txt into IniSettings through a table that pairs each whole-number key with its default
 * and a pointer to its member, so single loops create the file, read the lines and fill in missing
 * keys. Load writes a missing file with the seven defaults, then scans every line for key names.
 * It then appends a line for each key it did not see and resets that member to its default. Values
 * are read by stripping key + "@:@" from the line, and a bad number ends the load early.
 */
#include "browser/model/IniSettings.h"

#include <array>
#include <filesystem>

#include "browser/model/CFormat.h"
#include "browser/model/IniFile.h"
#include "browser/model/SettingsPaths.h"
#include "browser/model/TextFile.h"
#include "platform/text/CNumbers.h"

namespace browser {

namespace {

struct IntKey {
  std::string_view name;
  int defaultValue;
  int IniSettings::*value;
};

// The whole-number keys in the order in which lines are tested and files are created.
constexpr std::array<IntKey, 7> kIntKeys{{
    {IniSettings::kShoulderKey, IniSettings::kDefaultShoulder, &IniSettings::shoulder},
    {IniSettings::kHolderDiaKey, IniSettings::kDefaultHolderDia, &IniSettings::holderDia},
    {IniSettings::kHolderLenKey, IniSettings::kDefaultHolderLen, &IniSettings::holderLen},
    {IniSettings::kZFeedKey, IniSettings::kDefaultZFeed, &IniSettings::zFeed},
    {IniSettings::kRFeedKey, IniSettings::kDefaultRFeed, &IniSettings::rFeed},
    {IniSettings::kMaxDataKey, IniSettings::kDefaultMaxData, &IniSettings::maxData},
    {IniSettings::kIsOldFmtTlKey, IniSettings::kDefaultIsOldFmtTl, &IniSettings::isOldFmtTl},
}};
// Must stay the position of isOldFmtTl in kIntKeys, because the append order below depends on it.
constexpr std::size_t kIsOldFmtTlIndex = 6;

std::string KeyLine(std::string_view key, std::string_view value) {
  return std::string(key) + std::string(IniSettings::kSeparator) + std::string(value);
}

std::string RemoveAll(std::string text, const std::string& what) {
  // Each search restarts where the last match was erased, so every occurrence goes, not only the
  // leading key: "zFeed@:@100" becomes "100".
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.erase(at, what.size());
  }
  return text;
}

}  // namespace

IniSettings::IniSettings(ShowMessageFn showMessage) : IniSettings(IniFilePath(), std::move(showMessage)) {}

IniSettings::IniSettings(std::string path, ShowMessageFn showMessage)
    : path_(std::move(path)), showMessage_(std::move(showMessage)) {
  Load();
}

void IniSettings::Load() {
  std::error_code error;
  if (!std::filesystem::exists(path_, error)) {
    std::string text;
    for (const IntKey& key : kIntKeys) text += KeyLine(key.name, FormatD(key.defaultValue)) + "\n";
    // When the file cannot be written, the members keep their current values and nothing is
    // appended.
    if (!WriteTextFile(path_, text, WriteMode::Replace)) return;
  }

  std::vector<std::string> lines;
  if (!ReadTextLines(path_, lines)) return;

  std::array<bool, kIntKeys.size()> intFound{};
  bool templateFound = false;
  const std::string templateKey = std::string(kToolNameAfterKey) + std::string(kSeparator);
  for (const std::string& line : lines) {
    // The template's value may hold another key's name ("@dSholderLength@"
    // holds "holderLen"), so the other keys are looked for only in front of it.
    const std::string_view searched = std::string_view(line).substr(0, line.find(templateKey));
    for (std::size_t k = 0; k < kIntKeys.size(); ++k) {
      // A key counts as present when its name appears anywhere in that part, not only at the
      // line's start.
      if (searched.find(kIntKeys[k].name) == std::string_view::npos) continue;
      intFound[k] = true;
      // A bad number ends the load here: later lines are not read and no missing key is appended.
      if (!ParseIntValue(line, kIntKeys[k].name, this->*kIntKeys[k].value)) return;
    }
    if (line.find(kToolNameAfterKey) != std::string::npos) {
      templateFound = true;
      ParseStringValue(line, kToolNameAfterKey, toolNameAfter);
    }
  }

  // Missing keys are appended in this order, the template before isOldFmtTl.
  for (std::size_t k = 0; k < kIsOldFmtTlIndex; ++k) {
    if (intFound[k]) continue;
    AppendIniLine(path_, KeyLine(kIntKeys[k].name, FormatD(kIntKeys[k].defaultValue)));
    // The member is reset as well, since a second Load would otherwise keep the value from an
    // earlier read.
    this->*kIntKeys[k].value = kIntKeys[k].defaultValue;
  }
  if (!templateFound) {
    AppendIniLine(path_, KeyLine(kToolNameAfterKey, ""));
    toolNameAfter.clear();
  }
  if (!intFound[kIsOldFmtTlIndex]) {
    const IntKey& key = kIntKeys[kIsOldFmtTlIndex];
    AppendIniLine(path_, KeyLine(key.name, FormatD(key.defaultValue)));
    this->*key.value = key.defaultValue;
  }
}

bool IniSettings::ParseIntValue(const std::string& line, std::string_view key, int& value) const {
  const std::string rest = RemoveAll(line, KeyLine(key, ""));
  std::size_t end = 0;
  const int number = platform::text::Strtol(rest, end);
  // Any character left after the number makes the line bad: "100x" gives end 3, shows both
  // messages with "x", and leaves value unchanged.
  if (end < rest.size()) {
    if (showMessage_) {
      showMessage_("ini値が不正です。:1");
      showMessage_(rest.substr(end));
    }
    return false;
  }
  value = number;
  return true;
}

void IniSettings::ParseStringValue(const std::string& line, std::string_view key, std::string& value) const {
  value = RemoveAll(line, KeyLine(key, ""));
}

}  // namespace browser
