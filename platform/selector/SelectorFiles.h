#pragma once
// The files that the selector stand-in exchanges with the browser, both in its working
// directory and in CP932: maker.txt (read) and sql.txt (written).

#include <string>
#include <vector>

namespace platform::selector {

inline constexpr const char* kMakerFileName = "maker.txt";
inline constexpr const char* kConditionFileName = "sql.txt";

// The environment variable that names the condition files of a scripted run, separated by
// ':'. Each run takes the first of them that exists and removes it when a later one exists
// too, so a list answers several runs in turn and its last file answers every run after.
inline constexpr const char* kScriptedConditionVariable = "CINDRAL_SELECTOR_CONDITION";

// The lines of a CP932 text file as UTF-8 (line ends dropped); empty when it cannot be read.
std::vector<std::string> ReadCp932Lines(const std::string& path);

// Writes the UTF-8 `text` as CP932 with CR LF line ends, replacing the file; false when it
// cannot be written.
bool WriteCp932Text(const std::string& path, const std::string& text);

// The text (UTF-8) of the condition file that a scripted run answers with, per `fileList`
// (the variable's value), removing that file as told above; false when none of them exists.
bool TakeScriptedCondition(const std::string& fileList, std::string& condition);

}  // namespace platform::selector
