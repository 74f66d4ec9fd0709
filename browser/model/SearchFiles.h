#pragma once
// What the search exchanges with the outside selector program, and the paging clause of the
// fetch: the maker list maker.txt that the selector reads, the search condition sql.txt that
// it leaves, and the order and paging clause appended to that condition for every page.

#include <cstdint>
#include <string>

#include "dbaccess/ToolRecords.h"

namespace browser {

// Both files lie in the working directory.
inline constexpr const char* kMakerFileName = "maker.txt";
inline constexpr const char* kConditionFileName = "sql.txt";

// The selector program and its one argument.
inline constexpr const char* kSelectorProgram = "cindral_selector";
inline constexpr const char* kSelectorArgument = "1";

// Tools fetched per page.
inline constexpr int kPageSize = 10;

// The text of maker.txt: one line "number:NAME_JP" per maker in ascending number, every
// "株式会社" removed from the name and each CR or LF in it written as a blank.
std::string MakerFileText(const CindralLib::MakerMap& makers);

// Writes maker.txt at `path` in CP932 with CR LF line ends; false when it cannot be written.
bool WriteMakerFileText(const std::string& path, const CindralLib::MakerMap& makers);

enum class ConditionFile {
  Read,        // the lines were appended to the condition
  Missing,     // no such file: the condition is unchanged
  Unreadable,  // it exists but cannot be read: the condition is emptied
};

// Appends the lines of the CP932 file at `path` to `condition`, joined with nothing between
// them (the line ends dropped, every other character kept).
ConditionFile ReadConditionFile(const std::string& path, std::string& condition);

// The condition of the page at `offset`: the condition followed directly by the order and
// paging clause. Tools of equal diameter are ordered by their key, so that each page
// continues exactly where the previous one ended.
std::string PageCondition(const std::string& condition, std::int64_t offset, int pageSize);

}  // namespace browser
