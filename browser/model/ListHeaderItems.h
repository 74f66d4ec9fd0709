#pragma once
// The items of the header dialog's check list: all 24 columns, the shown
// ones first in their order, then the others by column index.

#include <string_view>
#include <vector>

#include "browser/model/ListHeaderConfig.h"

namespace browser {

// One item of the check list box.
struct ListHeaderItem {
  int width = 0;  // pixels
  int columnIndex = 0;
  bool shown = false;

  bool operator==(const ListHeaderItem&) const = default;
};

// The configured columns (shown; a column listed twice at its first place,
// an index outside 0 to 23 left out), then every other column index with the
// default width (not shown): always 24 items, one per column.
std::vector<ListHeaderItem> MakeListHeaderItems(const std::vector<ListHeaderEntry>& entries);

// Swaps item `index` with the one `offset` places away (-1 up, +1 down) and
// returns true; false, with nothing changed, at either end or without a
// valid index.
bool MoveListHeaderItem(std::vector<ListHeaderItem>& items, int index, int offset);

// The width typed into the width edit, read as a decimal number; 0 (an empty
// or unreadable text) leaves the width as it was.
void SetListHeaderItemWidth(ListHeaderItem& item, std::string_view widthText);

// The entries of the shown items, in item order.
std::vector<ListHeaderEntry> ShownListHeaderEntries(const std::vector<ListHeaderItem>& items);

}  // namespace browser
