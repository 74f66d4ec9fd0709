/*
 * Builds the header dialog's 24 check-list items from the configured entries, lets the dialog
 * reorder them and change their widths, and turns the shown items back into entries for
 * ListHeaderConfig.
 */
#include "browser/model/ListHeaderItems.h"

#include <algorithm>
#include <array>
#include <utility>

#include "browser/model/CFormat.h"
#include "browser/model/ListColumns.h"
#include "platform/text/CNumbers.h"

namespace browser {

std::vector<ListHeaderItem> MakeListHeaderItems(const std::vector<ListHeaderEntry>& entries) {
  std::vector<ListHeaderItem> items;
  std::array<bool, kListColumnCount> configured{};
  // A column that the file lists twice is one item, at its first place.
  for (const ListHeaderEntry& entry : entries) {
    if (entry.columnIndex < 0 || entry.columnIndex >= kListColumnCount || configured[entry.columnIndex])
      continue;
    items.push_back({entry.width, entry.columnIndex, true});
    configured[entry.columnIndex] = true;
  }
  for (int column = 0; column < kListColumnCount; ++column) {
    // Each column the entries did not name follows in index order, so the count is always 24.
    if (!configured[column]) items.push_back({ListHeaderConfig::kDefaultWidth, column, false});
  }
  return items;
}

bool MoveListHeaderItem(std::vector<ListHeaderItem>& items, int index, int offset) {
  const int target = index + offset;
  const int count = static_cast<int>(items.size());
  if (index < 0 || index >= count || target < 0 || target >= count) return false;
  // Index 2 with offset -1 swaps items 1 and 2.
  std::swap(items[index], items[target]);
  return true;
}

void SetListHeaderItemWidth(ListHeaderItem& item, std::string_view widthText) {
  const int width = platform::text::Atoi(widthText);
  // Any non-zero value is taken, a negative one included.
  if (width != 0) item.width = width;
}

std::vector<ListHeaderEntry> ShownListHeaderEntries(const std::vector<ListHeaderItem>& items) {
  std::vector<ListHeaderEntry> entries;
  for (const ListHeaderItem& item : items) {
    // Hidden items drop out, so their widths are not saved.
    if (item.shown) entries.push_back({item.columnIndex, item.width});
  }
  return entries;
}

}  // namespace browser
