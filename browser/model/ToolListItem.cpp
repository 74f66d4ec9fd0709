/*
 * Supplies the text of each result-list cell for a tool row. GetCellText maps a column index to a
 * row or tool field; columns 0 to 6 and 12 are handled by hand, and the rest come from the
 * dimension table. ListRowTexts calls it for each header entry in order.
 */
#include "browser/model/ToolListItem.h"

#include "browser/model/CFormat.h"
#include "browser/model/ListColumns.h"
#include "browser/model/ToolDimensions.h"
#include "dbaccess/CodeTables.h"

namespace browser {

namespace {

std::string WithoutCompanyWord(std::string name) {
  static const std::string kCompany = "株式会社";
  for (std::size_t at = name.find(kCompany); at != std::string::npos; at = name.find(kCompany, at)) {
    name.erase(at, kCompany.size());
  }
  return name;
}

}  // namespace

// Returns false for a column no case or table entry knows, leaving `text` untouched.
bool ToolListItem::GetCellText(int columnIndex, std::string& text) const {
  switch (columnIndex) {
    case 0:
      text = tool.NAME;
      break;
    case 1:
      text = WithoutCompanyWord(makerName);
      break;
    case 2:
      text = statusText;
      break;
    case 3:
      // The type name is looked up with 0 as its second argument, and GetShapeClass turns it into
      // the shown text.
      text = GetShapeClass(CindralLib::GetToolTypeName(tool.TYPE, 0));
      break;
    case 4:
      text = workMaterialText;
      break;
    case 5:
      text = FormatG(feed);
      break;
    case 6:
      text = FormatG(spindle);
      break;
    case 12:
      text = FormatD(tool.FLUTE);
      break;
    // Covers the dimension columns through the table: column 10 shows FormatG(tool.DIA), while
    // column 24 finds nullptr and returns false.
    default: {
      const auto field = ToolDimensionField(columnIndex);
      if (field == nullptr) return false;
      text = FormatG(tool.*field);
    }
  }
  return true;
}

std::vector<std::string> ListRowTexts(const ToolListItem& row, const std::vector<ListHeaderEntry>& entries) {
  std::vector<std::string> texts(entries.size());
  // The result is ignored, so an unknown column keeps the empty string the vector was built with.
  for (std::size_t k = 0; k < entries.size(); ++k) row.GetCellText(entries[k].columnIndex, texts[k]);
  return texts;
}

}  // namespace browser
