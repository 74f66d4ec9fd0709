/*
 * Looks up column indices by header name and reduces Japanese tool-type names to the shape class
 * shown in the type column.
 */
#include "browser/model/ListColumns.h"

#include <algorithm>

namespace browser {

int FindListColumn(std::string_view name) {
  const auto found = std::find(ListHeaderNames.begin(), ListHeaderNames.end(), name);
  return found == ListHeaderNames.end() ? -1 : static_cast<int>(found - ListHeaderNames.begin());
}

std::string GetShapeClass(const std::string& japaneseTypeName) {
  auto has = [&](std::string_view part) { return japaneseTypeName.find(part) != std::string::npos; };
  const bool shaped = has("スクエア") || has("ボール") || has("ラジアス");
  if (has("テーパー") && shaped) return japaneseTypeName;
  // The first listed part found wins, so a name holding both ボール and ラジアス gives ボール.
  for (const char* shape : {"スクエア", "ボール", "ラジアス", "テーパー"}) {
    if (has(shape)) return shape;
  }
  return japaneseTypeName;
}

}  // namespace browser
