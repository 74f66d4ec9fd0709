#include "browser/model/ToolSort.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>

#include "browser/model/Cp932Key.h"
#include "browser/model/ToolDimensions.h"

namespace browser {

namespace {

// Rows are sorted through an index array over keys taken once per sort, so
// each row moves once and texts are converted to CP932 once, not per comparison.
template <class Key, class GetKey, class Less>
void SortByKey(std::vector<ToolListItem>& rows, bool ascending, GetKey getKey, Less less) {
  std::vector<Key> keys;
  keys.reserve(rows.size());
  for (const ToolListItem& row : rows) keys.push_back(getKey(row));

  std::vector<std::uint32_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0u);
  if (ascending) {
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return less(keys[a], keys[b]); });
  } else {
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return less(keys[b], keys[a]); });
  }
  std::vector<ToolListItem> sorted;
  sorted.reserve(rows.size());
  for (std::uint32_t index : order) sorted.push_back(std::move(rows[index]));
  rows = std::move(sorted);
}

// Texts compare character by character by their CP932 codes, a double-byte
// character as its two-byte code: so a half-width kana (one byte, A1 to DF)
// sorts before every double-byte character, which comparing bytes would not do.
template <class GetText>
void SortByText(std::vector<ToolListItem>& rows, bool ascending, GetText getText) {
  Cp932KeyMaker keyMaker;
  SortByKey<std::u16string>(
      rows, ascending, [&](const ToolListItem& row) { return keyMaker.Key(getText(row)); },
      std::less<std::u16string>());
}

template <class GetWholeNumber>
void SortByWholeNumber(std::vector<ToolListItem>& rows, bool ascending, GetWholeNumber get) {
  SortByKey<std::int32_t>(rows, ascending, get, std::less<std::int32_t>());
}

// A value that is no number sorts after all numbers, so the order stays strict.
template <class GetNumber>
void SortByNumber(std::vector<ToolListItem>& rows, bool ascending, GetNumber get) {
  SortByKey<double>(rows, ascending, get,
                    [](double a, double b) { return !std::isnan(a) && (std::isnan(b) || a < b); });
}

}  // namespace

bool SortToolList(std::vector<ToolListItem>& toolItems, int columnIndex, bool ascending) {
  using Row = const ToolListItem&;
  switch (columnIndex) {
    case 0:
      SortByText(toolItems, ascending, [](Row r) -> const std::string& { return r.tool.NAME; });
      break;
    case 1:
      SortByText(toolItems, ascending, [](Row r) -> const std::string& { return r.makerName; });
      break;
    case 2:
      SortByText(toolItems, ascending, [](Row r) -> const std::string& { return r.statusText; });
      break;
    case 3:
      SortByWholeNumber(toolItems, ascending, [](Row r) { return r.tool.TYPE; });
      break;
    case 4:
      SortByText(toolItems, ascending, [](Row r) -> const std::string& { return r.workMaterialText; });
      break;
    case 5:
      SortByNumber(toolItems, ascending, [](Row r) { return r.feed; });
      break;
    case 6:
      SortByNumber(toolItems, ascending, [](Row r) { return r.spindle; });
      break;
    case 12:
      SortByWholeNumber(toolItems, ascending, [](Row r) { return r.tool.FLUTE; });
      break;
    default: {
      const auto field = ToolDimensionField(columnIndex);
      if (field == nullptr) return false;
      SortByNumber(toolItems, ascending, [field](Row r) { return r.tool.*field; });
    }
  }
  return true;
}

}  // namespace browser
