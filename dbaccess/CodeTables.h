#pragma once
// The fixed code tables of the catalogue: work materials with their
// cutting-condition tables and columns, tool-material and tool-type names.

#include <array>
#include <string>

namespace CindralLib {

// One work material: its code (1 to 17), the name of its cutting-condition
// table and the name of its column in TOOL_ADAPTATION (the table name without
// "WORK_").
struct WorkMaterialCode {
  int code;
  const char* table;
  const char* column;
};

// Every work material in code order, the order in which every statement and
// row loop walks them.
inline constexpr std::array<WorkMaterialCode, 17> kWorkMaterials = {{
    {1, "WORK_LOWCARBON", "LOWCARBON"},
    {2, "WORK_CARBON", "CARBON"},
    {3, "WORK_ALLOY", "ALLOY"},
    {4, "WORK_PREHARDENED", "PREHARDENED"},
    {5, "WORK_HARDENED45", "HARDENED45"},
    {6, "WORK_HARDENED55", "HARDENED55"},
    {7, "WORK_HARDENED60", "HARDENED60"},
    {8, "WORK_HARDENED65", "HARDENED65"},
    {9, "WORK_HARDENED65OVER", "HARDENED65OVER"},
    {10, "WORK_STAINLESS", "STAINLESS"},
    {11, "WORK_CAST", "CAST"},
    {12, "WORK_COPPER", "COPPER"},
    {13, "WORK_ALMINIUM", "ALMINIUM"},  // spelled so in the catalogue
    {14, "WORK_GRAPHITE", "GRAPHITE"},
    {15, "WORK_TITANIUM", "TITANIUM"},
    {16, "WORK_HEATRESISTANT", "HEATRESISTANT"},
    {17, "WORK_RESIN", "RESIN"},
}};

// The catalogue's tool-type codes (TYPE), named after their English names. The hundreds are
// the families of square, ball, radius and taper end mills; a code of a family's hundred that
// the table does not name still belongs to it.
enum class ToolType : int {
  Unknown = 0,
  SquareEndmill = 100,
  LongneckSquare = 101,
  RoughingSquare = 102,
  SlottingSquare = 103,
  NcSquare = 104,
  BallEndmill = 200,
  LongneckBall = 201,
  RoughingBall = 202,
  SlottingBall = 203,
  LongneckLolipop = 204,  // spelled so in the code table
  RadiusEndmill = 300,
  LongneckRadius = 301,
  RoughingRadius = 302,
  TaperEndmill = 400,
  TaperSquare = 401,
  TaperBall = 402,
  TaperRadius = 403,
  Nonstandard = 999,
};

// The family of a tool type: the first code of its hundred (SquareEndmill, BallEndmill,
// RadiusEndmill or TaperEndmill), Unknown for a code outside the four families.
constexpr ToolType FamilyOf(ToolType type) {
  const int code = static_cast<int>(type);
  return code >= 100 && code <= 499 ? static_cast<ToolType>(code / 100 * 100) : ToolType::Unknown;
}

// The name of a tool-material code (MATERIAL, HOLDER_MATERIAL): English when
// `english` is non-zero, Japanese when it is 0; "Unknown Material Type" for a
// code outside the table.
std::string GetToolMaterialName(int code, int english);

// The name of a tool-type code (TYPE), as GetToolMaterialName; "Unknown Tool
// Type" for a code outside the table.
std::string GetToolTypeName(int code, int english);

}  // namespace CindralLib
