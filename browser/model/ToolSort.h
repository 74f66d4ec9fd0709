#pragma once
// Sorting the result list's rows by one of its 24 columns.

#include <vector>

#include "browser/model/ToolListItem.h"

namespace browser {

// Sorts the rows in place by the key of column `columnIndex` (0 to 23),
// ascending or descending, and returns true; false, nothing changed, for any
// other index. Texts compare by their CP932 character codes, whole numbers as 32-bit
// ints, numbers as doubles; the type column sorts by the type code and the
// maker column by the name as stored. Rows with equal keys end in no
// particular order.
bool SortToolList(std::vector<ToolListItem>& toolItems, int columnIndex, bool ascending);

}  // namespace browser
