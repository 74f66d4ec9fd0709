#include "chook/ToolFileReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>

#include "chook/ImportMessages.h"
#include "platform/mastercam/MessageBox.h"
#include "platform/text/CNumbers.h"
#include "platform/text/CodePage.h"

namespace chook {
namespace {

constexpr std::string_view kCatalogueTag = "100 - '";
constexpr std::string_view kShapeTag = "200 - '";
constexpr std::string_view kCuttingTag = "300 - '";

int ClampToInt(long double value) {
  if (std::isnan(value)) {
    return 0;
  }
  if (value >= static_cast<long double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (value <= static_cast<long double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(value);
}

// The text after removing every occurrence of `tag`, split at each apostrophe.
std::vector<std::string> SplitFields(const std::string& line, std::string_view tag) {
  std::string rest;
  rest.reserve(line.size());
  for (std::size_t i = 0; i < line.size();) {
    if (line.compare(i, tag.size(), tag) == 0) {
      i += tag.size();
    } else {
      rest.push_back(line[i++]);
    }
  }
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t quote = rest.find('\''); quote != std::string::npos; quote = rest.find('\'', start)) {
    fields.push_back(rest.substr(start, quote - start));
    start = quote + 1;
  }
  fields.push_back(rest.substr(start));
  return fields;
}

// Stores field `index` with `read` when the line has it; a missing field
// leaves the record's value as it stands.
template <typename T, typename Read>
void Store(const std::vector<std::string>& fields, std::size_t index, T& target, Read read) {
  if (index < fields.size()) {
    target = read(fields[index]);
  }
}

std::string Text(const std::string& field) { return field; }

void StoreCatalogueLine(const std::vector<std::string>& f, ToolFileRecord& r) {
  Store(f, 1, r.MANUFACTURER, platform::text::Atoi);
  Store(f, 2, r.NAME, Text);
  Store(f, 3, r.SERIES, Text);
  Store(f, 4, r.MODEL, Text);
  Store(f, 5, r.CODE, Text);
  Store(f, 6, r.URL, Text);
  Store(f, 7, r.TYPE, platform::text::Atoi);
  Store(f, 8, r.MATERIAL, platform::text::Atoi);
  Store(f, 9, r.COATING, platform::text::Atoi);
  Store(f, 10, r.COATING_NAME, Text);
  Store(f, 11, r.imageNumber, platform::text::Atoi);
  Store(f, 12, r.extraText1, Text);
  Store(f, 13, r.extraText2, Text);
  Store(f, 14, r.extraText3, Text);
  Store(f, 15, r.extraText4, Text);
}

void StoreShapeLine(const std::vector<std::string>& f, ToolFileRecord& r) {
  Store(f, 1, r.LENGTH, platform::text::Atof);
  Store(f, 2, r.shoulderLength, platform::text::Atof);
  Store(f, 3, r.FLUTE_LENGTH, platform::text::Atof);
  Store(f, 4, r.DIA, platform::text::Atof);
  Store(f, 5, r.CRAD, platform::text::Atof);
  Store(f, 6, r.FLUTE, platform::text::Atoi);
  Store(f, 7, r.TAPER_ANGLE, platform::text::Atof);
  Store(f, 8, r.TWIST_ANGLE, platform::text::Atof);
  Store(f, 9, r.RAMPING_ANGLE, platform::text::Atof);
  Store(f, 10, r.HELICAL_RAD, platform::text::Atof);
  Store(f, 11, r.NECK_DIA, platform::text::Atof);
  Store(f, 12, r.NECK_LENGTH, platform::text::Atof);
  Store(f, 13, r.NECK_TAPERANGLE, platform::text::Atof);
  Store(f, 14, r.NECK_RAD, platform::text::Atof);
  Store(f, 15, r.NECK_ANGLE, platform::text::Atof);
  Store(f, 16, r.SHANK_TYPE, platform::text::Atoi);
  Store(f, 17, r.SHANK_TAPERANGLE, platform::text::Atof);
  Store(f, 18, r.SHANK_DIA, platform::text::Atof);
  Store(f, 19, r.SHANK_SHAPE, Text);
}

void StoreCuttingLine(const std::vector<std::string>& f, ToolFileRecord& r) {
  // The browser prints these with "%g", so a million or more comes as
  // "1e+06": read them as real numbers and cut the fraction.
  Store(f, 0, r.feedRate, ReadRealAsWholeNumber);
  Store(f, 1, r.plungeRate, ReadRealAsWholeNumber);
  Store(f, 2, r.retractRate, ReadRealAsWholeNumber);
  Store(f, 3, r.spindleSpeed, ReadRealAsWholeNumber);
  Store(f, 4, r.holderDiameter, platform::text::Atof);
  Store(f, 5, r.holderLength, platform::text::Atof);
}

bool StartsWith(std::string_view line, std::string_view tag) { return line.substr(0, tag.size()) == tag; }

// The whole file, or none when it cannot be opened or read (a folder, an I/O
// error). A read-only open; other processes may read and write the file
// meanwhile. The stream's own read turns a failing read into its bad state
// instead of an exception.
std::optional<std::string> ReadAllBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  std::string bytes;
  char buffer[64 * 1024];
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(file.gcount()));
  }
  if (file.bad()) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

int ReadRealAsWholeNumber(const std::string& field) {
  return ClampToInt(static_cast<long double>(std::trunc(platform::text::Atof(field))));
}

bool ReadToolFile(const std::string& path, std::vector<ToolFileRecord>& records) {
  const std::optional<std::string> content = ReadAllBytes(path);
  if (!content) {
    platform::mastercam::ShowMessageBox(messages::kCannotOpenFile);
    return false;
  }
  const std::string& bytes = *content;

  ToolFileRecord working;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string_view line(bytes.data() + start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    // CP932 trail bytes never fall in the ASCII range of LF or the tags, so
    // lines and tags are found in the raw bytes and only tagged lines decoded.
    if (StartsWith(line, kCatalogueTag)) {
      StoreCatalogueLine(SplitFields(platform::text::Cp932ToUtf8(line), kCatalogueTag), working);
    } else if (StartsWith(line, kShapeTag)) {
      StoreShapeLine(SplitFields(platform::text::Cp932ToUtf8(line), kShapeTag), working);
    } else if (StartsWith(line, kCuttingTag)) {
      StoreCuttingLine(SplitFields(platform::text::Cp932ToUtf8(line), kCuttingTag), working);
      records.push_back(working);
      working = ToolFileRecord{};
    }
  }
  return true;
}

}  // namespace chook
