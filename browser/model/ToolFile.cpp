#include "browser/model/ToolFile.h"

#include <filesystem>
#include <initializer_list>

#include "browser/model/CFormat.h"
#include "browser/model/TextFile.h"

namespace browser {

namespace {

// The line tags without their apostrophe: a text ending in one of these
// would form a tag with the separator after it.
constexpr std::string_view kTagStarts[] = {"100 - ", "200 - ", "300 - "};

// The reader splits at every apostrophe and every line end, and removes
// every tag wherever it stands, so a catalogue text must hold no apostrophe
// or line break and must not end in a tag's start: an apostrophe becomes the
// typographic one, a line break (CR LF, CR or LF) one blank, and the blank
// that would complete a tag is dropped.
std::string FieldText(const std::string& text) {
  std::string field;
  field.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'') {
      field += "’";
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      field += ' ';
    } else {
      field += c;
    }
  }
  for (const std::string_view tagStart : kTagStarts) {
    if (field.ends_with(tagStart)) field.pop_back();
  }
  return field;
}

void AppendLine(std::string& text, const char* tag, std::initializer_list<std::string> fields) {
  text += '\n';
  text += tag;
  bool first = true;
  for (const std::string& field : fields) {
    if (!first) text += '\'';
    text += field;
    first = false;
  }
}

}  // namespace

void FormatToolFileLines(const ToolListItem& row, const IniSettings& settings, std::string& text) {
  const CindralLib::ToolData& tool = row.tool;
  double shoulderLength = tool.SHOLDER_LENGTH;
  if (shoulderLength == 0.0) shoulderLength = settings.shoulder / 100.0 * tool.LENGTH;
  if (tool.FLUTE_LENGTH > shoulderLength) shoulderLength = tool.FLUTE_LENGTH;

  AppendLine(text, "100 - '",
             {FieldText(tool.ID), FormatD(tool.MANUFACTURER), FieldText(tool.NAME), FieldText(tool.SERIES),
              FieldText(tool.MODEL), FieldText(tool.CODE), FieldText(tool.URL), FormatD(tool.TYPE),
              FormatD(tool.MATERIAL), FormatD(tool.COATING), FieldText(tool.COATING_NAME),
              "IMAGE " + FieldText(tool.COMMENT)});
  AppendLine(text, "200 - '", {FieldText(tool.ID),        FormatG(tool.LENGTH),
                               FormatG(shoulderLength),   FormatG(tool.FLUTE_LENGTH),
                               FormatG(tool.DIA),         FormatG(tool.CRAD),
                               FormatD(tool.FLUTE),       FormatG(tool.TAPER_ANGLE),
                               FormatG(tool.TWIST_ANGLE), FormatG(tool.RAMPING_ANGLE),
                               FormatG(tool.HELICAL_RAD), FormatG(tool.NECK_DIA),
                               FormatG(tool.NECK_LENGTH), FormatG(tool.NECK_TAPERANGLE),
                               FormatG(tool.NECK_RAD),    FormatG(tool.NECK_ANGLE),
                               FormatD(tool.SHANK_TYPE),  FormatG(tool.SHANK_TAPERANGLE),
                               FormatG(tool.SHANK_DIA),   FieldText(tool.SHANK_SHAPE)});
  AppendLine(
      text, "300 - '",
      {FormatG(row.feed), FormatG(settings.zFeed / 100.0 * row.feed), FormatD(settings.rFeed),
       FormatG(row.spindle), FormatG(settings.holderDia / 100.0 * tool.DIA), FormatD(settings.holderLen)});
}

ToolExportResult WriteCheckedTools(const std::vector<ToolListItem>& rows, const std::vector<bool>& listChecks,
                                   const IniSettings& settings, const std::string& path) {
  if (listChecks.empty()) return ToolExportResult::NoRows;
  std::string text;
  int count = 0;
  for (std::size_t j = 0; j < listChecks.size() && j < rows.size(); ++j) {
    if (!listChecks[j]) continue;
    FormatToolFileLines(rows[j], settings, text);
    ++count;
  }
  if (count == 0) return ToolExportResult::NothingChecked;
  // A failed write or close counts like a failed open: the plug-in must not
  // read a half-written file as the user's choice. It imports whatever file it
  // finds once the browser has ended, even after Cancel, so a cut-short file
  // is removed (a device or other special file is never touched).
  const WriteOutcome outcome = WriteTextFileOutcome(path, text, WriteMode::Truncate);
  if (outcome == WriteOutcome::Failed) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) std::filesystem::remove(path, error);
  }
  return outcome == WriteOutcome::Written ? ToolExportResult::Written : ToolExportResult::CannotWrite;
}

std::string ToolExportMessage(ToolExportResult result) {
  switch (result) {
    case ToolExportResult::NoRows:
      return "出力するファイルがありません。";
    case ToolExportResult::NothingChecked:
      return "取り込めるチェックが一つもありません。";
    case ToolExportResult::CannotWrite:
      return "何らかの要因で工具データを書き込めません。";
    case ToolExportResult::Written:
      break;
  }
  return "";
}

}  // namespace browser
