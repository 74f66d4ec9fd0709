/*
 * Produces and reads the files shared with the selector program, and the paging clause of each
 * fetch. MakerFileText builds the maker lines, and WriteMakerFileText truncates and writes them as
 * CP932. ReadConditionFile appends the selector's lines to the caller's condition. PageCondition
 * appends the order and paging clause to that condition for each page.
 */
#include "browser/model/SearchFiles.h"

#include <filesystem>
#include <vector>

#include "browser/model/CFormat.h"
#include "browser/model/TextFile.h"

namespace browser {

namespace {

std::string WithoutCompanyWord(std::string name) {
  static const std::string kCompanyWord = "株式会社";
  // After an erase the search resumes at the same position, because the following text slid into
  // it: "A株式会社株式会社B" becomes "AB".
  for (std::size_t at = name.find(kCompanyWord); at != std::string::npos; at = name.find(kCompanyWord, at))
    name.erase(at, kCompanyWord.size());
  return name;
}

// The selector reads one maker a line: a line break inside a name would start a line of its own.
std::string OnOneLine(std::string name) {
  for (char& c : name) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return name;
}

}  // namespace

std::string MakerFileText(const CindralLib::MakerMap& makers) {
  std::string text;
  // The company word is removed before line breaks are blanked, and one line is written per map
  // entry in the map's order.
  for (const auto& [number, maker] : makers)
    text += FormatD(number) + ":" + OnOneLine(WithoutCompanyWord(maker.NAME_JP)) + "\n";
  return text;
}

bool WriteMakerFileText(const std::string& path, const CindralLib::MakerMap& makers) {
  return WriteTextFile(path, MakerFileText(makers), WriteMode::Truncate);
}

ConditionFile ReadConditionFile(const std::string& path, std::string& condition) {
  std::error_code error;
  // With an error_code, exists does not throw; an error reports false, so the file counts as
  // Missing and the condition stays unchanged.
  if (!std::filesystem::exists(path, error)) return ConditionFile::Missing;
  std::vector<std::string> lines;
  // A folder is treated as unreadable rather than read. Only this path empties the condition.
  if (std::filesystem::is_directory(path, error) || !ReadTextLines(path, lines)) {
    condition.clear();
    return ConditionFile::Unreadable;
  }
  // Lines are joined with nothing between them: "where A=1" and "and B=2" become "where A=1and
  // B=2", so a line that continues must end in a blank.
  for (const std::string& line : lines) condition += line;
  return ConditionFile::Read;
}

std::string PageCondition(const std::string& condition, std::int64_t offset, int pageSize) {
  // No blank is inserted, so the condition must end in one. Offset 20 with page size 10 gives
  // "...order by DIA, TOOL_ATTRIBUTE.ID offset 20 rows fetch next 10 rows only".
  return condition + "order by DIA, TOOL_ATTRIBUTE.ID offset " + std::to_string(offset) +
         " rows fetch next " + FormatD(pageSize) + " rows only";
}

}  // namespace browser
