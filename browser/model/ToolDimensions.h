#pragma once
// The sixteen dimension and angle fields of a tool (mm, degrees) with the
// list column that shows each: rounded, shown, sorted and written alike.

#include <array>

#include "dbaccess/ToolRecords.h"

namespace browser {

struct ToolDimensionColumn {
  int columnIndex;
  double CindralLib::ToolData::*field;
};

using CindralLib::ToolData;

inline constexpr std::array<ToolDimensionColumn, 16> kToolDimensionColumns = {{
    {7, &ToolData::LENGTH},
    {8, &ToolData::SHOLDER_LENGTH},
    {9, &ToolData::FLUTE_LENGTH},
    {10, &ToolData::DIA},
    {11, &ToolData::CRAD},
    {13, &ToolData::TAPER_ANGLE},
    {14, &ToolData::TWIST_ANGLE},
    {15, &ToolData::RAMPING_ANGLE},
    {16, &ToolData::HELICAL_RAD},
    {17, &ToolData::NECK_DIA},
    {18, &ToolData::NECK_LENGTH},
    {19, &ToolData::NECK_TAPERANGLE},
    {20, &ToolData::NECK_RAD},
    {21, &ToolData::NECK_ANGLE},
    {22, &ToolData::SHANK_TAPERANGLE},
    {23, &ToolData::SHANK_DIA},
}};

// The dimension field shown in list column `columnIndex`, or nullptr.
constexpr double ToolData::*ToolDimensionField(int columnIndex) {
  for (const ToolDimensionColumn& column : kToolDimensionColumns) {
    if (column.columnIndex == columnIndex) return column.field;
  }
  return nullptr;
}

}  // namespace browser
