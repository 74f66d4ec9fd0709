#pragma once
// The search condition that the selector stand-in leaves for the browser: a where clause that
// continues the browser's tool statement after its joins and ends where the browser's order
// and paging clause can follow. Text that a person typed only ever enters it as a quoted SQL
// string literal; numbers enter it as numbers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::selector {

// One line of maker.txt: "number:name".
struct MakerEntry {
  int number = 0;
  std::string name;  // UTF-8
};

// The makers of maker.txt's lines (UTF-8), in file order; lines that are not "number:name"
// are passed over.
std::vector<MakerEntry> ParseMakerLines(const std::vector<std::string>& lines);

// The tool-type families a person can choose: the hundreds of the type code, 999 the
// nonstandard tools; 0 means every type.
struct TypeFamily {
  int code;
  const char* name;
};
inline constexpr TypeFamily kTypeFamilies[] = {
    {0, "すべて"}, {100, "スクエア"}, {200, "ボール"}, {300, "ラジアス"}, {400, "テーパー"}, {999, "定形外"},
};

// What a person chose in the dialog.
struct SelectorChoice {
  std::optional<int> maker;            // maker number; none: every maker
  int typeFamily = 0;                  // a code of kTypeFamilies
  std::optional<double> diameterFrom;  // mm, inclusive
  std::optional<double> diameterTo;    // mm, inclusive
  std::string nameFragment;            // UTF-8; empty: any name
};

// `text` as a SQL string literal: in single quotes, each quote doubled.
std::string QuoteSqlString(std::string_view text);

// The where clause for `choice`, ending in a blank; "where 1 = 1 " when nothing was chosen.
// The name fragment is matched literally (its % and _ are no wildcards).
std::string BuildCondition(const SelectorChoice& choice);

}  // namespace platform::selector
